#pragma once
// The writer of one note's RPS and the reader of one document into a note,
// with what the provider gives them before they run. Each layout derives
// its own and overrides GeraXml or LeXml, which raise here.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "fiscal/core/TabelaServicos.h"
#include "nfse/core/NFSe.h"
#include "nfse/core/VEZuXmlWriter.h"

namespace NFSe {

class IVEZuNFSeXProvider;

// One writer setting of a provider's profile, by the setting's name: an
// occurrence, size or format code, a switch or a text.
using TValorAjusteEscritor = std::variant<int32_t, bool, std::string>;
struct TAjusteEscritor {
  std::string Nome;
  TValorAjusteEscritor Valor;
};

class TNFSeWClass : public TVEZuXmlWriter {
public:
  // The factory calls ConfiguraParametros once the writer exists.
  explicit TNFSeWClass(TNFSe& NFSe, IVEZuNFSeXProvider* Provider = nullptr)
      : NFSe(NFSe), Provider(Provider) {}

  TNFSe& NFSe;
  TVersaoNFSe VersaoNFSe = TVersaoNFSe::ve100;
  int32_t Ambiente = 0;  // 0 production, 1 homologation
  int32_t CodMunEmit = 0;
  std::string Usuario, Senha, ChaveAcesso, ChaveAutoriz, FraseSecreta;
  std::string CNPJPrefeitura;
  TnfseProvedor Provedor = TnfseProvedor::proNenhum;
  TipoCampoXml FormatoEmissao = tcxDataHora;
  TipoCampoXml FormatoCompetencia = tcxDataHora;
  int FormatoItemListaServico = 0;  // see FormataItemListaServico
  TipoCampoXml FormatoAliq = tcxDecimal4;
  bool DivAliq100 = false;
  int TamMinExigibilidadeISS = 1, TamMaxExigibilidadeISS = 1;
  int NrOcorrItemListaServico = 1;
  bool IdentificarRps = false;
  bool NamespaceNoRps = true;
  const TTabelaServicos* IniParams = nullptr;
  IVEZuNFSeXProvider* Provider;
  std::vector<std::string> TextoSaida;  // the output of a text layout
  std::string QuebraSaida = "\n";       // after each line of TextoSaida
  // Given by the provider's profile: the RPS and declaration Ids (none: the
  // writer's own) and the default namespace of the declaration.
  std::string IdRpsPerfil, IdDeclaracaoPerfil, XmlnsDeclaracao;

  virtual std::string NomeClasse() const { return "TNFSeWClass"; }
  virtual bool GeraXml();
  // The digits of the identifier followed by ".xml".
  virtual std::string NomeArquivoPadrao();
  virtual void ConfiguraParametros();
  // Sets the setting named; raises for a name the layout does not have or a
  // value of another kind.
  virtual void AplicaAjuste(const TAjusteEscritor& Ajuste);
  virtual void DefineIdRps();
  virtual void DefineIdDeclaracao();
  virtual TElementoXml GeraCnpj(const std::string& Cnpj);
  virtual TElementoXml GeraCpfCnpj(const std::string& CpfCnpj);

  // Modes: 0 "14.01", 1 digits, 2 and 3 as 0 and 1 without a leading zero,
  // 4 the code as given.
  std::string FormataItemListaServico(const std::string& Item, int Formato) const;
  double NormalizaAliquota(bool DivPor100, double Aliquota) const;
  void LeUFNomeMunicipio(int32_t CodigoMunicipio, std::string& UF, std::string& Nome) const;
  // The output: TextoSaida when filled, else the document.
  std::string TextoGerado() const;

protected:
  std::unique_ptr<TVEZuXmlWriterOptions> CriaOpcoes() override;
  // Senha, ChaveAcesso, ChaveAutoriz and FraseSecreta as asterisks.
  std::string OcultaSegredos(std::string Texto) const override;
};

// The kind of document a reader found.
enum class TTipoXmlNFSe : uint8_t { txmlRPS, txmlNFSe, txmlEvento };

class TVEZuXmlReader {
public:
  TVEZuXmlReader() = default;
  virtual ~TVEZuXmlReader() = default;
  TVEZuXmlReader(const TVEZuXmlReader&) = delete;
  TVEZuXmlReader& operator=(const TVEZuXmlReader&) = delete;

  std::string Arquivo;  // the text read, as the reader leaves it
  std::optional<TArvoreXml> Documento;

  // A missing element reads as empty, 0, the zero date or false.
  TValorCampoXml LeConteudo(TElementoXml No, TipoCampoXml Tipo) const;
  // The child "CNPJ", or "CPF" when that is blank or missing; names exact.
  std::string LeCnpjCpf(TElementoXml No) const;
};

class TNFSeRClass : public TVEZuXmlReader {
public:
  // The factory calls ConfiguraParametros once the reader exists.
  explicit TNFSeRClass(TNFSe& NFSe, IVEZuNFSeXProvider* Provider = nullptr)
      : NFSe(NFSe), Provider(Provider) {}

  TNFSe& NFSe;
  TnfseProvedor Provedor = TnfseProvedor::proNenhum;
  TTipoXmlNFSe tpXML = TTipoXmlNFSe::txmlRPS;
  int32_t Ambiente = 0;
  const TTabelaServicos* IniParams = nullptr;
  IVEZuNFSeXProvider* Provider;
  std::string QuebradeLinha;
  bool TabServicosCarregada = false;

  virtual std::string NomeClasse() const { return "TNFSeRClass"; }
  virtual bool LeXml();
  virtual void ConfiguraParametros();
  virtual bool EhNFSe(const std::string& Texto) const;
  // Escapes decoded where the text is not well-formed; a note escaped inside
  // one element taken out; then the provider's own cleaning.
  std::string LimpaTexto(const std::string& Texto) const;
  // A provider's own cleaning, after the common one.
  virtual std::string AjustaTextoLimpo(std::string Limpo) const { return Limpo; }
  // Arquivo cleaned and read into Documento: a text parsed once, unless the
  // provider's cleaning changed it.
  void LeArquivo();

  void CarregaTabelaServicos();
  std::string DescricaoItemServico(const std::string& Codigo) const;
  std::string FormataItemServico(const std::string& Codigo) const;
  double NormalizaAliquota(double Aliquota) const;
  void LeUFNomeMunicipio(int32_t CodigoMunicipio, std::string& UF, std::string& Nome) const;
  void LeItensDiscriminacao();
  void MontaLinkNFSe();
  // QuebradeLinha, letter case aside, made CR LF.
  std::string RestauraQuebras(const std::string& Texto) const;
  // The start of a reading: the provider's line-break mark, the service
  // table, Arquivo cleaned and read into Documento; its root, or the refusal
  // of a missing or empty file.
  TElementoXml AbreDocumento();

private:
  struct TTextoLimpo {
    std::string Texto;
    std::optional<TArvoreXml> Arvore;  // the tree of Texto, when well-formed
  };
  TTextoLimpo LimpaComum(const std::string& Texto) const;

  const TTabelaServicos* FTabServicos = nullptr;  // shared by the readers of its file
};

}  // namespace NFSe
