#pragma once
// The write and check events of the EFD ICMS/IPI file component, one
// sub-component per block. Those of blocks 0, D and E copy each assignment at
// once into their block writer's slot; block C's writer asks for its events
// each time it reaches them.
#include <utility>

#include "fiscal/sped/SPED.h"
#include "fiscal/sped/icmsipi/Bloco_0.h"
#include "fiscal/sped/icmsipi/Bloco_D.h"
#include "fiscal/sped/icmsipi/Bloco_E.h"

namespace SPEDFiscal {

struct TRegistroC100;

// An event kept by a sub-component and copied into its block writer's slot
// whenever it is assigned.
class TEventoCopiado {
public:
  explicit TEventoCopiado(TWriteRegistroEvent& Slot) : FSlot(Slot) {}
  TEventoCopiado(const TEventoCopiado&) = delete;
  TEventoCopiado& operator=(const TEventoCopiado&) = delete;

  TEventoCopiado& operator=(TWriteRegistroEvent Evento) {
    FEvento = std::move(Evento);
    FSlot = FEvento;
    return *this;
  }
  const TWriteRegistroEvent& Evento() const { return FEvento; }

private:
  TWriteRegistroEvent& FSlot;
  TWriteRegistroEvent FEvento;
};

class TEventsBloco_0 {
  TBloco_0& FBloco;

public:
  explicit TEventsBloco_0(TBloco_0& Bloco) : FBloco(Bloco) {}

  TEventoCopiado OnBeforeWriteRegistro0000{FBloco.OnBeforeWriteRegistro0000};
  TEventoCopiado OnBeforeWriteRegistro0200{FBloco.OnBeforeWriteRegistro0200};
  TEventoCopiado OnBeforeWriteRegistro0206{FBloco.OnBeforeWriteRegistro0206};
  TEventoCopiado OnBeforeWriteRegistro0500{FBloco.OnBeforeWriteRegistro0500};
  TEventoCopiado OnBeforeWriteRegistro0600{FBloco.OnBeforeWriteRegistro0600};
  TEventoCopiado OnBeforeWriteRegistro0990{FBloco.OnBeforeWriteRegistro0990};
  TEventoCopiado OnWriteRegistro0000{FBloco.OnWriteRegistro0000};
  TEventoCopiado OnWriteRegistro0200{FBloco.OnWriteRegistro0200};
  TEventoCopiado OnWriteRegistro0206{FBloco.OnWriteRegistro0206};
  TEventoCopiado OnWriteRegistro0500{FBloco.OnWriteRegistro0500};
  TEventoCopiado OnWriteRegistro0600{FBloco.OnWriteRegistro0600};
  TEventoCopiado OnWriteRegistro0990{FBloco.OnWriteRegistro0990};
  TEventoCopiado OnAfterWriteRegistro0000{FBloco.OnAfterWriteRegistro0000};
  TEventoCopiado OnAfterWriteRegistro0200{FBloco.OnAfterWriteRegistro0200};
  TEventoCopiado OnAfterWriteRegistro0206{FBloco.OnAfterWriteRegistro0206};
  TEventoCopiado OnAfterWriteRegistro0500{FBloco.OnAfterWriteRegistro0500};
  TEventoCopiado OnAfterWriteRegistro0600{FBloco.OnAfterWriteRegistro0600};
  TEventoCopiado OnAfterWriteRegistro0990{FBloco.OnAfterWriteRegistro0990};
};

// Block B has no write events.
class TEventsBloco_B {};

class TEventsBloco_C {
public:
  TWriteRegistroEvent OnBeforeWriteRegistroC111, OnBeforeWriteRegistroC120,
      OnBeforeWriteRegistroC170, OnBeforeWriteRegistroC470, OnBeforeWriteRegistroC465,
      OnBeforeWriteRegistroC510;
  TWriteRegistroEvent OnWriteRegistroC111, OnWriteRegistroC120, OnWriteRegistroC170,
      OnWriteRegistroC460, OnWriteRegistroC465, OnWriteRegistroC470, OnWriteRegistroC510;
  TWriteRegistroEvent OnAfterWriteRegistroC111, OnAfterWriteRegistroC120,
      OnAfterWriteRegistroC170, OnAfterWriteRegistroC465, OnAfterWriteRegistroC470,
      OnAfterWriteRegistroC510;
};

class TChecksBloco_C {
public:
  // The flag keeps its value from one C100 to the next.
  TCheckRegistroEvent<TRegistroC100> OnCheckRegistroC100;
};

class TEventsBloco_D {
  TBloco_D& FBloco;

public:
  explicit TEventsBloco_D(TBloco_D& Bloco) : FBloco(Bloco) {}

  TEventoCopiado OnBeforeWriteRegistroD100{FBloco.OnBeforeWriteRegistroD100};
  TEventoCopiado OnBeforeWriteRegistroD110{FBloco.OnBeforeWriteRegistroD110};
  TEventoCopiado OnBeforeWriteRegistroD510{FBloco.OnBeforeWriteRegistroD510};
  TEventoCopiado OnWriteRegistroD100{FBloco.OnWriteRegistroD100};
  TEventoCopiado OnWriteRegistroD110{FBloco.OnWriteRegistroD110};
  TEventoCopiado OnWriteRegistroD510{FBloco.OnWriteRegistroD510};
  TEventoCopiado OnAfterWriteRegistroD100{FBloco.OnAfterWriteRegistroD100};
  TEventoCopiado OnAfterWriteRegistroD110{FBloco.OnAfterWriteRegistroD110};
  TEventoCopiado OnAfterWriteRegistroD510{FBloco.OnAfterWriteRegistroD510};
};

class TEventsBloco_E {
  TBloco_E& FBloco;

public:
  explicit TEventsBloco_E(TBloco_E& Bloco) : FBloco(Bloco) {}

  TEventoCopiado OnBeforeWriteRegistroE990{FBloco.OnBeforeWriteRegistroE990};
  TEventoCopiado OnWriteRegistroE990{FBloco.OnWriteRegistroE990};
  TEventoCopiado OnAfterWriteRegistroE990{FBloco.OnAfterWriteRegistroE990};
};

}  // namespace SPEDFiscal
