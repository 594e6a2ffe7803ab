#pragma once
// The base of the GNRE guide printouts: the link to the GNRE component whose
// returned guides it prints, and the output settings. The base prints
// nothing.
#include <string>

#include "fiscal/core/Conversao.h"
#include "platform/base/Erros.h"

class TVEZuDFe;
class TVEZuGNRE;
struct TGNRERetorno;

class TVEZuGNREGuiaClass {
public:
  TVEZuGNREGuiaClass() = default;
  virtual ~TVEZuGNREGuiaClass();
  TVEZuGNREGuiaClass(const TVEZuGNREGuiaClass&) = delete;
  TVEZuGNREGuiaClass& operator=(const TVEZuGNREGuiaClass&) = delete;

  TVEZuGNRE* VEZuGNRE() const { return FVEZuGNRE; }
  // Raises EVEZuException for a component that is not a TVEZuGNRE, keeping
  // the link; otherwise links both ways.
  void AtribuiVEZuGNRE(TVEZuDFe* Valor);
  // The linked component that goes away.
  void TrataNotificacao(const TVEZuDFe* Removido);

  std::string Sistema;
  std::string Usuario;
  // The folder, created when missing, with a final delimiter; empty: the
  // program's "pdf" folder.
  std::string PegaPathPDF() const;
  // Kept trimmed, with a final delimiter when not empty.
  void AtribuiPathPDF(const std::string& Valor);
  std::string ArquivoPDF;
  std::string Impressora;  // empty: the current printer
  bool MostrarPreview = true;
  bool MostrarStatus = true;
  TdfTamanhoPapel TamanhoPapel = tpA4;  // the guide is always A4
  int NumCopias = 1;                    // applied when above 0
  std::string Fax;
  std::string Site;
  std::string Email;
  // Millimetres.
  double MargemInferior = 8.0;
  double MargemSuperior = 8.0;
  double MargemEsquerda = 6.0;
  double MargemDireita = 5.1;
  // The PDF file of ImprimeOuGeraPdf; empty: the printer.
  std::string NomeArquivoSaida;

  void ConfiguraSaida(const std::string& NomeImpressora, const std::string& ArquivoPdf, int Copias);
  // ImprimirPDF with NomeArquivoSaida set, else Imprimir; every returned guide.
  void ImprimeOuGeraPdf();

  // Without a guide, every returned guide of the linked component.
  virtual void Imprimir(const TGNRERetorno* Guia = nullptr);
  virtual void ImprimirPDF(const TGNRERetorno* Guia = nullptr);

private:
  TVEZuGNRE* FVEZuGNRE = nullptr;
  std::string FPathPDF;
};
