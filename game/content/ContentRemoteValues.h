#pragma once
// Where content records find the remote values they follow. The remote configuration manager hands
// itself over while it lives and takes itself back when it goes; with none given, remote values read
// as not ready (empty text, -1).
namespace Brisolo {
class IRemoteValueSource;
}

namespace Brisolo::Models {

class ContentRemoteValues {
public:
    // Not owned: the giver keeps it alive until it calls Set(nullptr).
    static void Set(const IRemoteValueSource* source);
    static const IRemoteValueSource* Get();
};

}  // namespace Brisolo::Models
