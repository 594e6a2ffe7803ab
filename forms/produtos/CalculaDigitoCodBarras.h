#pragma once
// The check digit of a product's barcode: EAN-13 (kind 2), EAN-8 (kind 3)
// or DUN-14 (any other kind), computed from the code typed without it.
#include <string>

#include "Lib/controls/CLibCustomEditNum.h"
#include "platform/ui/Forms.h"

class TCalculaDigitoCodBarras : public TForm {
  KV_CLASSE
public:
  // Codigo: the full code, its check digit included; it is padded on the
  // left with zeros and its last digit left out.
  TCalculaDigitoCodBarras(TComponent* AOwner, int TipoCodigoBarras, const std::string& Codigo);

  TKvEditNum* EdCodigoBarras;
  TKvEditNum* EdDigito;
  TButton* BtnRecalcula;
  TButton* BtnConfirma;
  TButton* BtnCancela;

  void Recalcula();
  // The typed code followed by its digit.
  std::string Resultado() const;

private:
  // The typed code padded on the left with zeros to the kind's length.
  std::string CodigoSemDigito() const;
  int FTipo;
  size_t FTamanho;
};

// The code with its new check digit when confirmed, else the code given.
std::string AbreCalculaDigitoCodBarras(TComponent* Dono, int TipoCodigoBarras, const std::string& Codigo);
