#pragma once
// The DANFE printer on the report layer: the layout form by the DANFE kind,
// one form per note, previewed, printed or written as PDF; the same for the
// NF-e events and the invalidation of a number range. It also holds the look
// of the layouts and the dispatcher's output set-up.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "fiscal/nfe/NFeDANFEClass.h"
#include "platform/report/Objetos.h"

enum TNomeFonte : uint8_t { nfTimesNewRoman, nfCourierNew, nfArial };

struct TEventoImpresso;

class TFonte {
public:
  TNomeFonte Nome = nfTimesNewRoman;
  bool Negrito = false;
  int TamanhoFonteRazaoSocial = 8;
  int TamanhoFonteEndereco = 0;  // the layouts use 7 when not above zero
  int TamanhoFonteInformacoesComplementares = 8;
  int TamanhoFonteDemaisCampos = 8;
};

class TVEZuNFeDANFeRL : public TVEZuNFeDANFEClass {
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

  // The portrait DANFE has no GTIN column.
  void AtribuiTipoDANFE(TdfTipoImpressao Valor) override;
  bool ExibeEAN() const { return FExibeEAN; }
  virtual void AtribuiExibeEAN(bool Valor);

  // Without a note, every note loaded in the component, in one job or one
  // PDF, the pages of each note numbered from 1. The stream variants raise
  // EVEZuNFeException without a stream; all raise it when a loaded document
  // is wanted and no component is linked.
  void ImprimirDANFE(const TNFe* NFe = nullptr) override;
  void ImprimirDANFEPDF(const TNFe* NFe = nullptr) override;
  void ImprimirDANFEPDF(std::ostream* Saida, const TNFe* NFe = nullptr) override;
  // Every event loaded in the component: a job each on paper, one PDF of
  // them all.
  void ImprimirEVENTO(const TNFe* NFe = nullptr) override;
  void ImprimirEVENTOPDF(const TNFe* NFe = nullptr) override;
  void ImprimirEVENTOPDF(std::ostream* Saida, const TNFe* NFe = nullptr) override;
  void ImprimirINUTILIZACAO(const TNFe* NFe = nullptr) override;
  void ImprimirINUTILIZACAOPDF(const TNFe* NFe = nullptr) override;
  void ImprimirINUTILIZACAOPDF(std::ostream* Saida, const TNFe* NFe = nullptr) override;

  // The print dispatcher's set-up: an empty file prints on paper; a negative
  // copy count keeps the one set.
  void ConfiguraSaida(const std::string& NomeImpressora, const std::string& Arquivo, int Copias);
  void EmiteDanfe();
  void EmiteEvento();
  void EmiteInutilizacao();

protected:
  std::string NomeClasse() const override { return "TVEZuNFeDANFeRL"; }

private:
  std::string FArquivoSaida;
  bool FExibeEAN = false;

  // The given note, or the loaded ones.
  std::vector<const TNFe*> Notas(const TNFe* NFe);
  // Every loaded event with the given note, or with the loaded note of its key.
  std::vector<TEventoImpresso> EventosImpressos(const TNFe* NFe);
  TVEZuNFe& Componente();
};
