#include <string>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/eGoverneISS/eGoverneISS.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

// A taker whose country is filled and is not exactly "BRASIL".
bool Estrangeiro(const TNFSe& N) {
  const std::string& Pais = N.Tomador.Endereco.xPais;
  return !Utf8::Apara(Pais).empty() && Pais != "BRASIL";
}

const char* Logico(bool Valor) { return Valor ? "true" : "false"; }

// Declarations of the prefixes the text uses without declaring them, put on
// its root so that it can be parsed; the elements are read by local name.
std::string DeclaraPrefixos(const std::string& Texto) {
  const std::string Contratos = "http://schemas.datacontract.org/2004/07/";
  const struct {
    const char *Prefixo, *Uri;
  } Prefixos[] = {{"eis", "Eissnfe.Negocio.WebServices.Mensagem"},
                  {"eis1", "Eissnfe.Dominio.DataTransferObject.Prestador"},
                  {"eis2", "Eissnfe.Dominio.DataTransferObject.Contribuinte"}};
  std::string Declaracoes;
  for (const auto& P : Prefixos)
    if (Texto.find(std::string("xmlns:") + P.Prefixo + "=") == std::string::npos)
      Declaracoes += std::string(" xmlns:") + P.Prefixo + "=\"" + Contratos + P.Uri + "\"";
  size_t Raiz = Texto.find('<');
  while (Raiz != std::string::npos && Raiz + 1 < Texto.size() &&
         (Texto[Raiz + 1] == '?' || Texto[Raiz + 1] == '!'))
    Raiz = Texto.find('<', Raiz + 1);
  if (Raiz == std::string::npos || Declaracoes.empty()) return Texto;
  const size_t Fim = Texto.find_first_of(" \t\r\n/>", Raiz + 1);
  if (Fim == std::string::npos) return Texto;
  return Texto.substr(0, Fim) + Declaracoes + Texto.substr(Fim);
}

}  // namespace

void TNFSeW_eGoverneISS::Texto(TElementoXml Pai, const char* Tag, int Min, int Max,
                               int Ocorrencias, const std::string& Valor) {
  if (TElementoXml E = AdicionaNo(tcxTexto, "", Tag, Min, Max, Ocorrencias, Valor)) Pai.Adiciona(E);
}

void TNFSeW_eGoverneISS::Decimal(TElementoXml Pai, const char* Tag, TipoCampoXml Tipo,
                                 int Ocorrencias, double Valor) {
  if (TElementoXml E = AdicionaNo(Tipo, "", Tag, 1, 15, Ocorrencias, Valor)) Pai.Adiciona(E);
}

bool TNFSeW_eGoverneISS::GeraXml() {
  ConfiguraParametros();
  if (Provider) PegaOpcoes().QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  PrefixoPadrao = "eis";
  TElementoXml Raiz = CriaNo("NotaFiscal");
  Documento.DefineRaiz(Raiz);
  const TNFSe& N = NFSe;
  const TValores& V = N.Servico.Valores;
  const TEndereco& E = N.Tomador.Endereco;
  NFSe.InfID.ID = SomenteDigitos(N.IdentificacaoRps.Numero) + N.IdentificacaoRps.Serie;
  const bool ComRps = !N.IdentificacaoRps.Numero.empty();
  const bool Fora = Estrangeiro(N);

  PrefixoPadrao = "eis1";
  Decimal(Raiz, "Aliquota", tcxDecimal4, 1, V.Aliquota);
  Texto(Raiz, "Atividade", 1, 9, 1, N.Servico.CodigoTributacaoMunicipio);
  Texto(Raiz, "CEPPrestacaoServico", 1, 36, 1, E.CEP);
  Texto(Raiz, "ChaveAutenticacao", 1, 36, 1, ChaveAcesso);
  Texto(Raiz, "CidadePrestacaoServico", 1, 36, 1, E.xMunicipio);
  Texto(Raiz, "CodObra", 1, 15, 0, N.ConstrucaoCivil.CodigoObra);
  if (ComRps)
    if (TElementoXml D = AdicionaNo(tcxData, "", "DataRecibo", 1, 10, 0,
                                    TDataHoraCampoXml{N.DataEmissaoRps}))
      Raiz.Adiciona(D);
  Texto(Raiz, "EnderecoPrestacaoServico", 1, 36, 1, E.Endereco);
  Texto(Raiz, "EqptoRecibo", 1, 5, 0, N.EqptoRecibo);
  Texto(Raiz, "EstadoPrestacaoServico", 2, 2, 1, E.UF);
  Texto(Raiz, "Homologacao", 4, 5, 1, Logico(N.Producao != TnfseSimNao::snSim));
  Texto(Raiz, "InformacoesAdicionais", 1, 2300, 0, N.OutrasInformacoes);
  Texto(Raiz, "NotaSubstituida", 1, 10, 0, N.NfseSubstituida);
  Texto(Raiz, "NotificarTomadorPorEmail", 4, 5, 1, Logico(!N.Tomador.Contato.Email.empty()));
  Texto(Raiz, "NumeroCDC", 1, 15, 0, N.ConstrucaoCivil.Art);
  if (ComRps) Texto(Raiz, "NumeroRecibo", 1, 15, 0, N.IdentificacaoRps.Numero);
  Texto(Raiz, "SemIncidenciaISS", 4, 5, 1, Logico(Fora));
  Texto(Raiz, "SimplesNacional", 4, 5, 1,
        Logico(N.OptanteSimplesNacional == TnfseSimNao::snSim));
  Texto(Raiz, "SubstituicaoTributaria", 5, 5, 1, "false");
  if (!N.Tomador.IdentificacaoTomador.CpfCnpj.empty()) Raiz.Adiciona(GeraTomador());
  Texto(Raiz, "TomadorEstrangeiro", 4, 5, 1, Logico(Fora));
  Decimal(Raiz, "Valor", tcxDecimal2, 1, V.ValorServicos);
  Decimal(Raiz, "ValorCSLL", tcxDecimal2, 0, V.ValorCsll);
  Decimal(Raiz, "ValorCOFINS", tcxDecimal2, 0, V.ValorCofins);
  Decimal(Raiz, "ValorDeducao", tcxDecimal2, 1, V.ValorDeducoes);
  Decimal(Raiz, "ValorINSS", tcxDecimal2, 0, V.ValorInss);
  Decimal(Raiz, "ValorIR", tcxDecimal2, 0, V.ValorIr);
  Decimal(Raiz, "ValorOutrosImpostos", tcxDecimal2, 0, V.OutrasRetencoes);
  Decimal(Raiz, "ValorPisPasep", tcxDecimal2, 0, V.ValorPis);
  Decimal(Raiz, "ValorRepasse", tcxDecimal2, 0, V.ValorRepasse);
  PrefixoPadrao.clear();
  return true;
}

TElementoXml TNFSeW_eGoverneISS::GeraTomador() {
  const TDadosTomador& T = NFSe.Tomador;
  TElementoXml Tomador = CriaNo("Tomador");
  PrefixoPadrao = "eis2";
  // The element by the document's digits, which it carries.
  const std::string Documento = SomenteDigitos(T.IdentificacaoTomador.CpfCnpj);
  Texto(Tomador, Documento.size() <= 11 ? "CPF" : "CNPJ", 1, 14, 1, Documento);
  const std::string Fone = SomenteDigitos(T.Contato.Telefone);
  const std::string DDD = Fone.size() == 11   ? Fone.substr(0, 3)
                          : Fone.size() == 10 ? Fone.substr(0, 2)
                                              : std::string();
  Texto(Tomador, "DDD", 1, 3, 0, DDD);
  Texto(Tomador, "Email", 1, 120, 0, T.Contato.Email);
  const TEndereco& E = T.Endereco;
  TElementoXml Endereco = CriaNo("Endereco");
  Texto(Endereco, "Bairro", 1, 50, 1, E.Bairro);
  Texto(Endereco, "CEP", 1, 8, 1, SomenteDigitos(E.CEP));
  Texto(Endereco, "Cidade", 1, 50, 1, E.xMunicipio);
  Texto(Endereco, "Complemento", 1, 30, 0, E.Complemento);
  Texto(Endereco, "Estado", 2, 2, 1, E.UF);
  Texto(Endereco, "Logradouro", 1, 50, 1, E.Endereco);
  Texto(Endereco, "Numero", 1, 9, 1, E.Numero);
  Texto(Endereco, "Pais", 1, 8, 1, E.xPais);
  Texto(Endereco, "TipoLogradouro", 1, 10, 0, E.TipoLogradouro);
  Tomador.Adiciona(Endereco);
  Texto(Tomador, "InscricaoMunicipal", 1, 11, 0, T.IdentificacaoTomador.InscricaoMunicipal);
  Texto(Tomador, "Nome", 1, 120, 0, T.RazaoSocial);
  Texto(Tomador, "Telefone", 1, 8, 0, Fone.size() > 8 ? Fone.substr(Fone.size() - 8) : Fone);
  PrefixoPadrao = "eis1";
  return Tomador;
}

bool TNFSeR_eGoverneISS::LeXml() {
  if (!Arquivo.empty()) Arquivo = DeclaraPrefixos(Arquivo);
  const TElementoXml Raiz = AbreDocumento();
  if (Arquivo.find("eis:NotaFiscal") != std::string::npos) {
    tpXML = TTipoXmlNFSe::txmlNFSe;
    MontaLinkNFSe();
  } else {
    tpXML = TTipoXmlNFSe::txmlRPS;
    LeRps(Raiz);
  }
  Documento.reset();
  return true;
}

void TNFSeR_eGoverneISS::LeRps(TElementoXml Raiz) {
  TNFSe& N = NFSe;
  TValores& V = N.Servico.Valores;
  N.Producao = TextoDoFilho(Raiz, "Homologacao") == "true" ? TnfseSimNao::snNao : TnfseSimNao::snSim;
  N.OutrasInformacoes = RestauraQuebras(TextoDoFilho(Raiz, "InformacoesAdicionais"));
  N.Servico.CodigoTributacaoMunicipio = TextoDoFilho(Raiz, "Atividade");
  V.Aliquota = DecimalDoFilho(Raiz, "Aliquota", tcxDecimal4);
  V.ValorServicos = DecimalDoFilho(Raiz, "Valor");
  V.ValorCsll = DecimalDoFilho(Raiz, "ValorCSLL");
  V.ValorCofins = DecimalDoFilho(Raiz, "ValorCOFINS");
  V.ValorDeducoes = DecimalDoFilho(Raiz, "ValorDeducao");
  V.ValorInss = DecimalDoFilho(Raiz, "ValorINSS");
  V.ValorIr = DecimalDoFilho(Raiz, "ValorIR");
  V.OutrasRetencoes = DecimalDoFilho(Raiz, "ValorOutrosImpostos");
  V.ValorPis = DecimalDoFilho(Raiz, "ValorPisPasep");
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
  TEndereco& Local = N.Prestador.Endereco;
  Local.Endereco = TextoDoFilho(Raiz, "EnderecoPrestacaoServico");
  Local.CEP = TextoDoFilho(Raiz, "CEPPrestacaoServico");
  Local.xMunicipio = TextoDoFilho(Raiz, "CidadePrestacaoServico");
  Local.UF = TextoDoFilho(Raiz, "EstadoPrestacaoServico");
  if (const TElementoXml T = Raiz.FilhoLocal("Tomador")) {
    TDadosTomador& Tomador = N.Tomador;
    Tomador.RazaoSocial = TextoDoFilho(T, "Nome");
    Tomador.IdentificacaoTomador.CpfCnpj = TextoDoFilho(T, "CNPJ");
    if (Tomador.IdentificacaoTomador.CpfCnpj.empty())
      Tomador.IdentificacaoTomador.CpfCnpj = TextoDoFilho(T, "CPF");
    Tomador.IdentificacaoTomador.InscricaoMunicipal = TextoDoFilho(T, "InscricaoMunicipal");
    Tomador.Contato.Email = TextoDoFilho(T, "Email");
    Tomador.Contato.Telefone = TextoDoFilho(T, "DDD") + TextoDoFilho(T, "Telefone");
    if (const TElementoXml E = T.FilhoLocal("Endereco")) {
      TEndereco& End = Tomador.Endereco;
      End.Bairro = TextoDoFilho(E, "Bairro");
      End.CEP = TextoDoFilho(E, "CEP");
      End.xMunicipio = TextoDoFilho(E, "Cidade");
      End.Complemento = TextoDoFilho(E, "Complemento");
      End.UF = TextoDoFilho(E, "Estado");
      End.Endereco = TextoDoFilho(E, "Logradouro");
      End.Numero = TextoDoFilho(E, "Numero");
      End.xPais = TextoDoFilho(E, "Pais");
      End.TipoLogradouro = TextoDoFilho(E, "TipoLogradouro");
    }
  }
  if (TextoDoFilho(Raiz, "TomadorEstrangeiro") == "false") N.Tomador.Endereco.xPais = "BRASIL";
}

}  // namespace NFSe
