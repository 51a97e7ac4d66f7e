#pragma once

namespace brumvale {

/// Where an IExternalizable reads itself from.
class IDataInput {
public:
    virtual ~IDataInput() = default;
};

/// Where an IExternalizable writes itself to.
class IDataOutput {
public:
    virtual ~IDataOutput() = default;
};

/// Base of a record that chooses its own stored form. It has nothing of its own to store.
class IExternalizable {
public:
    virtual ~IExternalizable() = default;

    virtual void writeExternal(IDataOutput& /*output*/) const {}
    virtual void readExternal(IDataInput& /*input*/) {}
};

} // namespace brumvale
