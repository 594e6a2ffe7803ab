#pragma once
// The guide page: three equal vias of one returned guide, one under the
// other, with the watermark of a guide not valid for payment.
#include <string>

#include "fiscal/gnre/GuiaRL.h"

struct TGNRERetorno;
class TVEZuGNREGuiaClass;

class TfrlGuiaRLRetrato : public TfrlGuiaRL {
public:
  TfrlGuiaRLRetrato(const TGNRERetorno& Guia, const TVEZuGNREGuiaClass& Impressao);
};

// The printed forms of the guide's fields.
std::string FormataDocumentoGuia(int Tipo, const std::string& Documento);
// DDMMYYYY as DD/MM/YYYY; a text with "/" as it is.
std::string FormataDataGuia(const std::string& Data);
std::string FormataPeriodoGuia(const std::string& Periodo, const std::string& MesAno);
std::string FormataParcelaGuia(int Parcela);
std::string FormataLinhaDigitavelGuia(const std::string& Linha);
