#pragma once
// The CNAB 400 return reader that Banese and Banestes share: the header's
// beneficiary, then a title for each record of kind 1, with each bank's
// positions and fields of its own given by its layout.
#include <string>
#include <vector>

#include "boleto/Titulo.h"

class TVEZuBancoClass;
class TComponenteBoleto;
class TVEZuCedente;

struct TLeiauteRetornoBaneseBanestes {
  // The motive codes, two characters each from PosicaoMotivos on.
  size_t PosicaoMotivos, QuantidadeMotivos;
  // The document number at 117 is trimmed.
  bool AparaNumeroDocumento;
  // The beneficiary's kind is taken from every file, not only with LeCedenteRetorno.
  bool TipoInscricaoSempre;
  // The amount at 254 and the liquidation code at 83, which each bank keeps
  // in fields of its own; called after the other amounts are read.
  void (*LeLiquidacao)(TVEZuTitulo& Titulo, const std::string& Linha);
};

// Reads the file into the component's titles; the bank of the header is
// checked by the caller. Without LeCedenteRetorno, a file of another
// beneficiary's document or account raises EVEZuException.
void LeRetorno400BaneseBanestes(TVEZuBancoClass& Banco, TComponenteBoleto& Boleto,
                                TVEZuCedente& Cedente, const TLeiauteRetornoBaneseBanestes& Leiaute,
                                const std::vector<std::string>& Linhas);
