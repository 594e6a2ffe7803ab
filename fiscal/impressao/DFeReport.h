#pragma once
// The base of every fiscal printout: printer, copies, preview and progress
// switches, PDF folder and name, logo, margins, the footer texts, scale, and
// the formatting of quantities, unit values and rates by one decimals
// setting. It draws nothing.
#include <string>

#include "fiscal/core/Conversao.h"

class TDecimal;

// Decimals of quantities, unit values and rates, by count or by mask.
class TCasasDecimais {
public:
  TDetFormato Formato = tdetInteger;
  std::string MaskqCom = ",0.00";
  std::string MaskvUnCom = ",0.00";
  std::string MaskAliquota = ",0.00";

  int qCom() const { return FqCom; }
  void AtribuiqCom(int Valor);  // 0..4
  int vUnCom() const { return FvUnCom; }
  void AtribuivUnCom(int Valor);  // 0..10
  int Aliquota() const { return FAliquota; }
  void AtribuiAliquota(int Valor);  // 0..4

private:
  int FqCom = 2;
  int FvUnCom = 2;
  int FAliquota = 2;
};

// Where the printouts put the logo when it is expanded.
struct TExpandeLogoMarcaConfig {
  int Altura = 0;
  int Esquerda = 0;
  int Topo = 0;
  int Largura = 0;
  bool Dimensionar = false;
  bool Esticar = true;
};

// The value through a number mask, "," as decimal and "." as thousands
// separator whatever the locale; an empty mask is ",0.00".
std::string FormataComMascara(double Valor, const std::string& Mascara);
std::string FormataComMascara(const TDecimal& Valor, const std::string& Mascara);
// ",0.00" for two decimals; "0" below one.
std::string MascaraDeCasas(int Casas);

// The file of a printout: NomeDocumento (NomePadrao when empty) in its own
// folder when it names one, else in Pasta; ExtensaoPadrao when it has none.
std::string MontaNomeArquivoPdf(const std::string& Pasta, const std::string& NomePadrao,
                                const std::string& NomeDocumento,
                                const std::string& ExtensaoPadrao = ".pdf");

class TVEZuDFeReport {
public:
  TVEZuDFeReport() = default;
  virtual ~TVEZuDFeReport() = default;
  TVEZuDFeReport(const TVEZuDFeReport&) = delete;
  TVEZuDFeReport& operator=(const TVEZuDFeReport&) = delete;

  std::string Impressora;
  bool MostraPreview = true;
  bool MostraSetup = false;
  bool MostraStatus = true;
  bool UsaSeparadorPathPDF = false;
  std::string Logo;  // a file name, or the picture's bytes
  static constexpr const char* SistemaPadrao = "KovraEmpresarial";
  std::string Sistema = SistemaPadrao;
  std::string Usuario;
  std::string Site;
  std::string Email;
  bool ExpandeLogoMarca = false;
  TExpandeLogoMarcaConfig ExpandeLogoMarcaConfig;
  TCasasDecimais CasasDecimais;
  bool AlterarEscalaPadrao = false;
  int NovaEscala = 96;
  bool FormularioContinuo = false;

  const std::string& NomeDocumento() const { return FNomeDocumento; }
  // A folder part goes to PathPDF; ".pdf" is added to a name without one.
  void AtribuiNomeDocumento(const std::string& Valor);
  int NumCopias() const { return FNumCopias; }
  void AtribuiNumCopias(int Valor);  // a negative value is ignored

  // The folder with a final delimiter; empty, the program's "pdf" folder;
  // with UsaSeparadorPathPDF, passed through AjustaPastaPDF.
  std::string PegaPathPDF();
  // A name with an extension gives its file name to NomeDocumento; an empty
  // value keeps the folder.
  void AtribuiPathPDF(const std::string& Valor);
  // Full name of the last PDF a printout wrote.
  const std::string& ArquivoPDF() const { return FArquivoPDF; }

  // Millimetres.
  double MargemInferior = 8.0;
  double MargemSuperior = 8.0;
  double MargemEsquerda = 6.0;
  double MargemDireita = 5.1;

  virtual std::string AjustaPastaPDF(const std::string& Pasta);
  // Whole numbers without decimals unless forced.
  virtual std::string FormataQuantidade(double Valor, bool ForcaDecimais = false) const;
  virtual std::string FormataValorUnitario(const TDecimal& Valor) const;
  virtual std::string FormataAliquota(double Valor) const;

protected:
  void AtribuiArquivoPDF(const std::string& Valor) { FArquivoPDF = Valor; }

private:
  std::string FNomeDocumento;
  int FNumCopias = 1;
  std::string FPathPDF;
  std::string FArquivoPDF;
};
