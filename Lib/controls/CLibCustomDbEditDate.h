#pragma once
// The data-aware date edit: the date edit bound to a date field, or to a
// text field that stores only some parts of the date.
#include <string>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomEditDate.h"

enum TTipoPictureGravacao { fgDDMMAA, fgMMAA, fgMMAAAA, fgDDMM, fgDD, fgMM, fgAAAA, fgAA };

class TKvCustomDbEditDate2 : public TKvVinculoCampo<TKvCustomEditDate> {
  KV_CLASSE
public:
  using TKvVinculoCampo::TKvVinculoCampo;
  TTipoPictureGravacao TipoPictureGravacao() const { return FGravacao; }
  void SetTipoPictureGravacao(TTipoPictureGravacao Valor) { FGravacao = Valor; }
  // The stored text as the edit shows it, and back; the parts fill what either lacks.
  std::string DaGravacao(const std::string& Gravado) const;
  std::string ParaGravacao(const std::string& Mostrado) const;
  // The text is completed before it is written.
  void DoExit() override;

protected:
  std::string TextoDoCampo(const TField& Campo, bool Edicao) const override;
  void GravaCampo(TField& Campo) override;

private:
  TTipoPictureGravacao FGravacao = fgDDMMAA;
};

class TKvDbEditDate : public TKvControleEditData<TKvCustomDbEditDate2> {
  KV_CLASSE
public:
  using TKvControleEditData::TKvControleEditData;
};
