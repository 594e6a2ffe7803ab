#pragma once
// The boleto printout base: the print settings and the print and export
// operations over the titles of a boleto component, which it reads through
// TComponenteBoleto. The rendering step is left to a descendant
// (boleto/impressao).
#include <functional>
#include <iosfwd>
#include <string>

class TComponenteBoleto;
class TVEZuTitulo;
namespace Rel {
class TImagem;
}

enum TVEZuBolLayOut {
  lPadrao, lCarne, lFatura, lPadraoEntrega, lReciboTopo, lPadraoEntrega2, lFaturaDetal,
  lTermica80mm, lPadraoPIX, lPrestaServicos, lCarneA5
};

enum TVEZuBoletoFCFiltro { fiNenhum, fiPDF, fiHTML, fiJPG };

using TVEZuBoletoFCOnObterLogo = std::function<void(Rel::TImagem& PictureLogo, int NumeroBanco)>;

class TVEZuBoletoFCClass {
public:
  TVEZuBoletoFCClass() = default;
  virtual ~TVEZuBoletoFCClass();
  TVEZuBoletoFCClass(const TVEZuBoletoFCClass&) = delete;
  TVEZuBoletoFCClass& operator=(const TVEZuBoletoFCClass&) = delete;

  TVEZuBoletoFCOnObterLogo OnObterLogo;
  TVEZuBolLayOut LayOut = lPadrao;
  bool MostrarPreview = true;
  bool MostrarSetup = true;
  bool MostrarProgresso = true;
  TVEZuBoletoFCFiltro Filtro = fiNenhum;
  std::string SoftwareHouse;
  std::string PrinterName;
  bool CalcularNomeArquivoPDFIndividual = true;
  bool AlterarEscalaPadrao = false;
  int NovaEscala = 96;

  TComponenteBoleto* VEZuBoleto() const { return FVEZuBoleto; }
  // Links both sides; the old component's link is cleared.
  void AtribuiVEZuBoleto(TComponenteBoleto* Valor);

  int NumCopias() const { return FNumCopias; }
  void AtribuiNumCopias(int Valor) { FNumCopias = Valor < 0 ? 0 : Valor; }
  // A secret: never logged nor shown. Not empty: the PDF opens only with it.
  const std::string& PdfSenha() const { return FPdfSenha; }
  void AtribuiPdfSenha(const std::string& Valor) { FPdfSenha = Valor; }
  const std::string& TituloPreview() const { return FTituloPreview; }
  void AtribuiTituloPreview(const std::string& Valor) { FTituloPreview = Valor; }

  // Millimetres.
  double MargemInferior() const { return FMargemInferior; }
  double MargemSuperior() const { return FMargemSuperior; }
  double MargemEsquerda() const { return FMargemEsquerda; }
  double MargemDireita() const { return FMargemDireita; }
  void AtribuiMargemInferior(double Valor) { FMargemInferior = Valor; }
  void AtribuiMargemSuperior(double Valor) { FMargemSuperior = Valor; }
  void AtribuiMargemEsquerda(double Valor) { FMargemEsquerda = Valor; }
  void AtribuiMargemDireita(double Valor) { FMargemDireita = Valor; }

  // Without trailing separators; empty reads as the program's folder + "Logos".
  std::string PegaDirLogo();
  void AtribuiDirLogo(const std::string& Valor);
  // Empty reads as the program's folder + "boleto".
  std::string PegaNomeArquivo();
  void AtribuiNomeArquivo(const std::string& Valor);

  // The rendering steps; the base only checks.
  virtual void ImprimeTitulos();
  virtual void ImprimeTitulosEmFluxo(std::ostream* Stream);

  std::string GeraPdf();
  std::string GeraPdfDoTitulo(int Indice);
  void GeraPdfEmFluxo(std::ostream* Stream);
  void GeraPdfDoTituloEmFluxo(int Indice, std::ostream* Stream);
  void GeraHtml();
  void GeraJpg();

  void LeLogoBanco(Rel::TImagem& PictureLogo, int NumeroBanco);
  std::string MontaArquivoLogo();
  std::string MontaTituloRelatorio() const;
  std::string PegaAceiteTitulo(const TVEZuTitulo& Titulo) const;
  int PegaIndiceTituloUnico() const { return FIndiceTituloUnico; }
  std::string MontaNomeArquivoPdfTitulo(const std::string& NomeBase, int Indice) const;
  // No designer runs in this system: false, also for the linked component.
  bool EstaEmDesign() const { return false; }

protected:
  TComponenteBoleto& Boleto() const { return *FVEZuBoleto; }

private:
  void ExigeBoleto() const;
  void ExigeTitulos() const;
  void ExigeNomeArquivo();
  void MudaExtensao(const std::string& Extensao);
  void GeraArquivo(TVEZuBoletoFCFiltro Filtro, const std::string& Extensao);

  TComponenteBoleto* FVEZuBoleto = nullptr;
  int FNumCopias = 1;
  std::string FPdfSenha, FTituloPreview;
  double FMargemInferior = 0, FMargemSuperior = 0, FMargemEsquerda = 0, FMargemDireita = 0;
  std::string FDirLogo;
  std::string FNomeArquivo, FNomeArquivoResolvido;
  int FIndiceTituloUnico = -1;
};
