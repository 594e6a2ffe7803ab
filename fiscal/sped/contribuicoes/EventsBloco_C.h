#pragma once
// The block C write events of the file component. It keeps no handler of its
// own: each event is the slot of the component's block C writer.
#include <utility>

#include "fiscal/sped/contribuicoes/Bloco_C.h"

namespace SPEDPisCofins {

class TEventsBloco_C {
public:
  explicit TEventsBloco_C(TBloco_C& Bloco) : FBloco(Bloco) {}
  TEventsBloco_C(const TEventsBloco_C&) = delete;
  TEventsBloco_C& operator=(const TEventsBloco_C&) = delete;

  const TWriteRegistroC491Event& OnBeforeWriteRegistroC491() const {
    return FBloco.OnBeforeWriteRegistroC491;
  }
  void AtribuiOnBeforeWriteRegistroC491(TWriteRegistroC491Event Evento) {
    FBloco.OnBeforeWriteRegistroC491 = std::move(Evento);
  }
  const TWriteRegistroC495Event& OnBeforeWriteRegistroC495() const {
    return FBloco.OnBeforeWriteRegistroC495;
  }
  void AtribuiOnBeforeWriteRegistroC495(TWriteRegistroC495Event Evento) {
    FBloco.OnBeforeWriteRegistroC495 = std::move(Evento);
  }

private:
  TBloco_C& FBloco;
};

}  // namespace SPEDPisCofins
