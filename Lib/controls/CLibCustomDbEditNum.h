#pragma once
// The data-aware numeric edit: the numeric edit bound to a field. An empty
// field that the user only passes through stays empty.
#include <string>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomEditNum.h"

class TKvCustomDbEditNum1 : public TKvVinculoCampo<TKvCustomEditNum> {
  KV_CLASSE
public:
  using TKvVinculoCampo::TKvVinculoCampo;
  // The value goes to the field at once.
  void AtribuiAsFloat(long double Valor) override;
  void AtribuiAsInteger(int64_t Valor) override;

protected:
  std::string TextoDoCampo(const TField& Campo, bool Edicao) const override;
  void GravaCampo(TField& Campo) override;
  // The decimal comma passes whatever the field's type.
  bool AceitaNoCampo(const TField& Campo, char32_t Key) const override;

private:
  // Puts the record in edit state and writes the text to the field.
  void GravaAgora();
};

class TKvDbEditNum : public TKvControle<TKvCustomDbEditNum1> {
  KV_CLASSE
public:
  using TKvControle::TKvControle;
  bool SelecionaTodoTexto() override;
};
