#pragma once
// The DANFSe printout of the service-invoice component: the print options,
// the provider and taker texts, the link to the component whose notes it
// prints and the print operations a concrete printout overrides. The base
// prints nothing.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "fiscal/impressao/DFeReport.h"
#include "nfse/tables/VEZuNFSeXConversao.h"

class TVEZuDFe;

namespace NFSe {

class TNFSe;
class TVEZuNFSeX;

// Texts printed in place of the provider's; filled from the note before each print.
struct TPrestadorConfig {
  std::string RazaoSocial, NomeFantasia, InscricaoMunicipal, InscricaoEstadual, CNPJ, Endereco,
      Complemento, Municipio, UF, Fone, EMail, Logo, Numero, CEP, Bairro, CodigoMunicipio;
};

// Taker texts printed where the note leaves the field empty.
struct TTomadorConfig {
  std::string InscricaoEstadual, InscricaoMunicipal, Fone, Endereco, Complemento, Email;
};

enum class TTipoDANFSE : uint8_t { tpPadrao, tpISSDSF, tpFiorilli };

class TVEZuNFSeXDANFSeClass : public TVEZuDFeReport {
public:
  TVEZuNFSeXDANFSeClass() = default;
  ~TVEZuNFSeXDANFSeClass() override;

  TVEZuNFSeX* VEZuNFSe() const { return FVEZuNFSe; }
  // Raises EVEZuNFSeException for a component that is not a TVEZuNFSeX,
  // keeping the link; otherwise links both ways.
  void AtribuiVEZuNFSe(TVEZuDFe* Valor);

  TPrestadorConfig Prestador;
  TTomadorConfig Tomador;
  // Replaces the note's other information.
  std::string OutrasInformacaoesImp;
  // The municipality heading; ";" starts a new line.
  std::string Prefeitura;
  std::string Atividade;
  bool Cancelada = false;
  bool ImprimeCanhoto = false;
  TTipoDANFSE TipoDANFSE = TTipoDANFSE::tpPadrao;  // kept only
  TnfseProvedor Provedor = TnfseProvedor::proNenhum;
  int TamanhoFonte = 6;                     // kept only
  bool FormatarNumeroDocumentoNFSe = true;  // kept only
  TnfseSimNao Producao = TnfseSimNao::snSim;

  // The dated folder of the first note by the component's file settings.
  std::string MontaPastaPDF(const std::string& Pasta);
  std::string AjustaPastaPDF(const std::string& Pasta) override { return MontaPastaPDF(Pasta); }

  virtual void VisualizarDANFSe();
  // Without a note, every note of the linked component.
  virtual void ImprimirDANFSe(const TNFSe* NFSe = nullptr);
  virtual void ImprimirDANFSePDF(const TNFSe* NFSe = nullptr);
  virtual void ImprimirDANFSePDF(std::ostream& Saida, const TNFSe* NFSe = nullptr);
  virtual void ImprimirDANFSeCancelado(const TNFSe* NFSe);
  virtual void ImprimirDANFSePDFCancelado(const TNFSe* NFSe);

private:
  friend class TVEZuNFSeX;
  TVEZuNFSeX* FVEZuNFSe = nullptr;
};

}  // namespace NFSe
