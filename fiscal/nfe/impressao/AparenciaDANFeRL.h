#pragma once
// The look of the DANFE layouts on the report layer, which the layout forms
// read: fonts, spacing, colours, the logo's size and place, the watermark
// and whether the GTIN column shows.
#include <cstdint>
#include <string>

#include "fiscal/nfe/NFeDANFEClass.h"
#include "platform/report/Objetos.h"

enum TNomeFonte : uint8_t { nfTimesNewRoman, nfCourierNew, nfArial };

// The width of the roll the DANFE NFC-e prints on.
enum class TBobinaNFCe : uint8_t { Mm80, Mm58 };

class TFonte {
public:
  TNomeFonte Nome = nfTimesNewRoman;
  bool Negrito = false;
  int TamanhoFonteRazaoSocial = 8;
  int TamanhoFonteEndereco = 0;  // the layouts use 7 when not above zero
  int TamanhoFonteInformacoesComplementares = 8;
  int TamanhoFonteDemaisCampos = 8;
};

class TAparenciaDANFeRL : public TVEZuNFeDANFEClass {
public:
  std::string MarcadAgua;  // the watermark picture's file
  int LarguraCodProd = 54;
  TFonte Fonte;
  int AltLinhaComun = 30;
  int EspacoEntreProdutos = 7;
  bool AlternaCoresProdutos = false;
  bool LogoemCima = false;
  bool ImprimeContinuacaoDadosAdicionaisPrimeiraPagina = false;
  Rel::TCor CorDestaqueProdutos = Rel::clBranco;
  int TamanhoLogoHeight = 0;
  int TamanhoLogoWidth = 0;
  int RecuoEndereco = 0;
  int RecuoEmpresa = 0;
  int RecuoLogo = 0;
  TBobinaNFCe BobinaNFCe = TBobinaNFCe::Mm80;

  // The portrait DANFE has no GTIN column.
  void AtribuiTipoDANFE(TdfTipoImpressao Valor) override;
  bool ExibeEAN() const { return FExibeEAN; }
  virtual void AtribuiExibeEAN(bool Valor);

private:
  bool FExibeEAN = false;
};
