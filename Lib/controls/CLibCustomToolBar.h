#pragma once
// The bases of the record toolbar and of the detail toolbars: bold font, the
// mode (0 browse, 1 insert, 2 edit) and the flag that a detail toolbar bound
// to this one is editing. A detail toolbar answers its master and its part of
// the master's checks; a main toolbar is nobody's detail.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Controles.h"

class TKvCustomToolBar : public TToolBar {
  KV_CLASSE
public:
  explicit TKvCustomToolBar(TComponent* AOwner);

  uint8_t Modo() const { return FModo; }
  void AtribuiModo(uint8_t Valor) { FModo = Valor; }
  bool DetalheEditando() const { return FDetalheEditando; }
  void AtribuiDetalheEditando(bool Valor) { FDetalheEditando = Valor; }

  // The toolbar whose record holds this one's items; null for a main toolbar.
  virtual TKvCustomToolBar* ToolBarMaster() const { return nullptr; }
  // Back to browse mode.
  virtual void ModoConsulta() { FModo = 0; }
  // Asks the user about the pending changes of a detail in insert or edit
  // mode; true when the user chose to go on with the master's key. For the
  // master's save (Gravando) an item saved opens no next one.
  virtual bool ConfirmaAlteracoesPendentes(bool PorTecla, bool Gravando = false) {
    (void)PorTecla;
    (void)Gravando;
    return false;
  }

protected:
  // The containers the browse mode leaves enabled (their children are still locked).
  static const std::vector<std::string> ContainersLivres;

private:
  uint8_t FModo = 0;
  bool FDetalheEditando = false;
};

class TKvCustomToolBarPrincipal : public TKvCustomToolBar {
  KV_CLASSE
public:
  using TKvCustomToolBar::TKvCustomToolBar;
};
