#pragma once
// The date edits: a full date, a month and year, a day and month, or a
// single day, month or year, typed day first into a picture whose "/" stay
// in place. The parts the picture hides come from the last value or from
// the date the program started.
#include <cstdint>
#include <string>

#include "Lib/controls/CLibCustomEditChar.h"
#include "platform/base/DataHora.h"

enum TTipoPictureDate { dtDDMMAA, dtMMAA, dtDDMM, dtDD, dtMM, dtAA };
enum TDataDefault { ddNone, ddCorrente, ddInicioMes, ddFinalMes };

// The parts of a date edit and the rules that turn them into texts and back.
struct TPartesData {
  uint8_t Dia = 0, Mes = 0;
  uint16_t Ano = 0;

  static std::string Picture(TTipoPictureDate Tipo, bool AnoQuatroCasa);
  // The shown parts 0, the hidden ones those of the program's start date.
  void Padrao(TTipoPictureDate Tipo);
  void DoTexto(TTipoPictureDate Tipo, bool AnoQuatroCasa, const std::string& Texto);
  std::string Texto(TTipoPictureDate Tipo, bool AnoQuatroCasa) const;
  // "dd/mm/" and the year, from what the edit shows; stores the parts read.
  std::string DataCompleta(TTipoPictureDate Tipo, bool AnoQuatroCasa, const std::string& Texto);
};

class TKvCustomEditDate : public TKvCustomEditChar {
  KV_CLASSE
public:
  explicit TKvCustomEditDate(TComponent* AOwner);

  bool AnoQuatroCasa() const { return FAnoQuatroCasa; }
  void SetAnoQuatroCasa(bool Valor);
  TTipoPictureDate TipoPictureDate() const { return FTipo; }
  void SetTipoPictureDate(TTipoPictureDate Valor);
  TDataDefault DataDefault() const { return FDataDefault; }
  void SetDataDefault(TDataDefault Valor);
  // The picture always follows TipoPictureDate and AnoQuatroCasa.
  void AtribuiPicture(const std::string& Valor) override;

  // The empty date when the text is not a valid date.
  TDateTime LeValorData() const;
  // A date at or before the empty date clears the edit.
  void AtribuiValorData(TDateTime Valor);
  std::string FormataData(const std::string& Formato) const;
  std::string LeAsDateString() const;
  // A date text with a four-digit year.
  void AtribuiAsDateString(const std::string& Valor);
  // A blank edit passes; otherwise whether the completed date is valid, the
  // shown year expanded to four digits or the last part padded.
  bool ValidaData();
  // A date the edit refuses, as the user is told.
  std::string MensagemDataInvalida() const;

  void DoExit() override;

protected:
  // The parts read from the text and shown whole; a blank text stays blank.
  void Completa();
  bool Vazio() const;
  TPartesData& PartesAtuais() const { return FPartes; }
  void Limpa();

private:
  std::string TextoVazio() const { return MascaraVazia(Picture()); }
  bool FAnoQuatroCasa = false;
  TTipoPictureDate FTipo = dtDDMMAA;
  TDataDefault FDataDefault = ddNone;
  // Reading the value stores the parts it completed.
  mutable TPartesData FPartes;
};

// ValidaData, and the message when it refuses the date.
bool ValidaDataComMensagem(TKvCustomEditDate& Edit);

// A concrete date edit: checked as a date; the date on entry is kept beside
// the text (the empty date when the text is no valid date).
template <class Base>
class TKvControleEditData : public TKvControleEdit<Base> {
public:
  using TKvControleEdit<Base>::TKvControleEdit;
  bool ValidaClasse() override { return ValidaDataComMensagem(*this); }
  TDateTime ValorEntrada() const { return FValorEntrada; }

protected:
  void GuardaEntrada() override {
    TKvControleEdit<Base>::GuardaEntrada();
    FValorEntrada = this->LeValorData();
  }

private:
  TDateTime FValorEntrada = 0;
};

// The date edit that forms place: an impossible date is emptied before
// anything else runs on leaving.
class TKvEditDate : public TKvControleEditData<TKvCustomEditDate> {
  KV_CLASSE
public:
  using TKvControleEditData::TKvControleEditData;
  void DoExit() override;
};
