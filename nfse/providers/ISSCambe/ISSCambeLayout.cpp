/*
 * Converts between the note object and the ISSCambe XML. The writer builds one
 * declaracaoPrestacaoServico with the RPS, provider, customer and service groups, in that order.
 * The reader descends through the reply's wrappers to the NFSe element and hands each group to its
 * own method, which fills the shared NFSe object. Both sides use Provider for the coded values and
 * tolerate its absence. LeXml reads fields from issued notes only; other XML is just classified as
 * an RPS.
 */
#include "nfse/providers/ISSCambe/ISSCambeLayout.h"

#include <cstdint>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/Relogio.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "platform/base/Documentos.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

// An empty text reads as the integer 0.
double Decimal(TElementoXml Pai, const char* Nome) {
  const TValorCampoXml Valor = LeConteudoTipado(Nome, TextoDoFilho(Pai, Nome), tcxDecimal2);
  const double* Lido = std::get_if<double>(&Valor);
  // The typed value is a variant, so a result that isn't a double, such as the one for an empty
  // text, counts as 0 instead of raising an error.
  return Lido ? *Lido : 0;
}

// 0 when the text is not a whole number.
int32_t Inteiro(const std::string& Valor) {
  const int64_t N = TentaLeInteiroEstrito(Valor).value_or(0);
  // A number beyond 32 bits gives 0 rather than a wrapped value: "3000000000" reads as 0.
  return N < INT32_MIN || N > INT32_MAX ? 0 : static_cast<int32_t>(N);
}

// The first day of the month; none unless both parts are numbers of a valid month.
TDateTime Competencia(const std::string& Ano, const std::string& Mes) {
  const int32_t A = Inteiro(Ano), M = Inteiro(Mes);
  // The length test rejects a two-digit year such as "24", which would otherwise pass as the year
  // 24. "2024" and "3" give 1 March 2024, and a return of 0 means no date.
  if (Ano.size() != 4 || A <= 0 || M < 1 || M > 12) return 0;
  return EncodeDate(A, M, 1);
}

}  // namespace

// Writer.

void TNFSeW_ISSCambe::ConfiguraParametros() {
  // The base settings are applied first so that the ones below prevail.
  TNFSeWClass::ConfiguraParametros();
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  Opcoes.QuebraLinha = "\r\n";
  Opcoes.RetirarEspacos = false;
  // These two govern the aliquota field in GeraDemaisDados: four decimal places, and no division
  // by 100 requested from NormalizaAliquota.
  FormatoAliq = tcxDecimal4;
  DivAliq100 = false;
}

bool TNFSeW_ISSCambe::GeraXml() {
  ConfiguraParametros();
  PegaOpcoes().DecimalChar = '.';
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  TElementoXml Raiz = CriaNo("declaracaoPrestacaoServico");
  // The root is attached before it has children. This relies on TElementoXml being a handle to the
  // node, so groups added later through Raiz appear in Documento.
  Documento.DefineRaiz(Raiz);

  const TNFSe& N = NFSe;
  // Without an RPS number the whole group is left out, the issue date included.
  if (!N.IdentificacaoRps.Numero.empty()) {
    TElementoXml Rps = CriaNo("RPS");
    Rps.Adiciona(AdicionaNo(tcxInteiro, "#1", "RPSNumero", 1, 10, 1, N.IdentificacaoRps.Numero));
    Rps.Adiciona(
        AdicionaNo(tcxData, "#1", "RPSDataEmissao", 1, 10, 1, TDataHoraCampoXml{N.DataEmissao}));
    Raiz.Adiciona(Rps);
  }
  TElementoXml Prestador = CriaNo("dadosPrestador");
  Prestador.Adiciona(AdicionaNo(tcxInteiro, "#1", "prestadorCMC", 1, 9, 1,
                                N.Prestador.IdentificacaoPrestador.InscricaoMunicipal));
  Raiz.Adiciona(Prestador);
  Raiz.Adiciona(GeraTomador());
  Raiz.Adiciona(GeraDemaisDados());
  return true;
}

// Fills the customer group in a fixed sequence. The local No appends each field to Grupo, so the
// order of the calls is the order of the elements. CEP and municipality code are reduced to
// digits, while the CPF or CNPJ is passed as stored.
TElementoXml TNFSeW_ISSCambe::GeraTomador() {
  const TDadosTomador& T = NFSe.Tomador;
  const TEndereco& E = T.Endereco;
  TElementoXml Grupo = CriaNo("dadosTomador");
  const auto No = [&](TipoCampoXml Tipo, const char* Tag, int Max, int Ocorrencias,
                      const TValorCampoXml& Valor) {
    Grupo.Adiciona(AdicionaNo(Tipo, "#1", Tag, 1, Max, Ocorrencias, Valor));
  };
  // Without a provider there is no code table, and an empty text is passed as the type.
  No(tcxTexto, "tipoTomador", 1, 1,
     Provider ? Provider->CodificaTipoPessoa(T.IdentificacaoTomador.Tipo) : std::string());
  No(tcxTexto, "tomadorCPFCNPJ", 14, 0, T.IdentificacaoTomador.CpfCnpj);
  No(tcxTexto, "tomadorInscricaoEstadual", 15, 0, T.IdentificacaoTomador.InscricaoEstadual);
  No(tcxInteiro, "tomadorCMC", 9, 0, T.IdentificacaoTomador.InscricaoMunicipal);
  No(tcxTexto, "tomadorRazaoSocial", 60, 0, T.RazaoSocial);
  No(tcxTexto, "tomadorLogradouro", 40, 0, E.Endereco);
  No(tcxTexto, "tomadorNumero", 6, 0, E.Numero);
  No(tcxTexto, "tomadorComplemento", 30, 0, E.Complemento);
  No(tcxTexto, "tomadorBairro", 40, 0, E.Bairro);
  No(tcxTexto, "tomadorCEP", 8, 0, SomenteDigitos(E.CEP));
  No(tcxInteiro, "tomadorMunicipio", 9, 0, SomenteDigitos(E.CodigoMunicipio));
  No(tcxTexto, "tomadorUF", 2, 0, E.UF);
  No(tcxTexto, "tomadorEmail", 50, 0, T.Contato.Email);
  No(tcxInteiro, "tomadorPais", 5, 0, E.CodigoPais);
  return Grupo;
}

// Fills the service group the same way, again with call order as element order. The monetary
// fields are passed even when zero, each with an occurrence of 1, and no total is calculated here:
// the amounts come from the note as they are.
TElementoXml TNFSeW_ISSCambe::GeraDemaisDados() {
  const TDadosServico& S = NFSe.Servico;
  const TValores& V = S.Valores;
  TElementoXml Grupo = CriaNo("demaisDados");
  const auto No = [&](TipoCampoXml Tipo, const char* Tag, int Max, int Ocorrencias,
                      const TValorCampoXml& Valor) {
    Grupo.Adiciona(AdicionaNo(Tipo, "#1", Tag, 1, Max, Ocorrencias, Valor));
  };
  // The service item loses its punctuation, so "7.02" is sent as "702"; LeDemaisDados formats it
  // again on the way back.
  No(tcxInteiro, "servicoISS", 9, 1, SomenteDigitos(S.ItemListaServico));
  No(tcxTexto, "codigoObra", 15, 0, NFSe.ConstrucaoCivil.CodigoObra);
  No(tcxTexto, "ART", 20, 0, NFSe.ConstrucaoCivil.Art);
  // A constant, as is tipoDeducao further down; neither follows the note's data. The explicit
  // std::string selects the text alternative of the variant.
  No(tcxTexto, "incentivoFiscal", 5, 1, std::string("false"));
  No(tcxTexto, "optanteSimplesNacional", 5, 1,
     std::string(NFSe.OptanteSimplesNacional == TnfseSimNao::snSim ? "true" : "false"));
  No(FormatoAliq, "aliquota", 6, 1, NormalizaAliquota(DivAliq100, V.Aliquota));
  No(tcxInteiro, "ISSDevido", 1, 1,
     Provider ? Provider->CodificaSituacaoTrib(NFSe.SituacaoTrib) : std::string());
  No(tcxInteiro, "paisPrestacao", 5, 0, S.CodigoPais);
  No(tcxTexto, "municipioPrestacao", 9, 0, S.CodigoMunicipio);
  No(tcxDecimal2, "servicoValor", 15, 1, V.ValorServicos);
  No(tcxDecimal2, "valorBaseCalculo", 15, 1, V.BaseCalculo);
  No(tcxInteiro, "tipoDeducao", 1, 1, std::string("1"));
  No(tcxDecimal2, "valorDeducao", 15, 1, V.ValorDeducoes);
  No(tcxDecimal2, "valorIR", 15, 1, V.ValorIr);
  No(tcxDecimal2, "valorPIS", 15, 1, V.ValorPis);
  No(tcxDecimal2, "valorCOFINS", 15, 1, V.ValorCofins);
  No(tcxDecimal2, "valorCSLL", 15, 1, V.ValorCsll);
  No(tcxDecimal2, "valorINSS", 15, 1, V.ValorInss);
  No(tcxTexto, "servicoDiscriminacao", 1400, 0, S.Discriminacao);
  return Grupo;
}

// Reader.

std::string TNFSeR_ISSCambe::ComQuebras(const std::string& Texto) const {
  return QuebrasDaMarca(Texto, QuebradeLinha);
}

// Reads Arquivo into NFSe. Empty input or a document without a root throws; a missing group is
// merely skipped, leaving its fields as they were. A true result therefore doesn't prove that a
// note was found.
bool TNFSeR_ISSCambe::LeXml() {
  // Must be set before the groups are read, because ComQuebras uses it to restore line breaks in
  // the free texts.
  if (Provider) QuebradeLinha = Provider->PegaConfigGeral().QuebradeLinha;
  if (Arquivo.empty()) throw EVEZuNFSeException(TextoArquivoXmlNaoCarregado);
  CarregaTabelaServicos();
  LeArquivo();
  // A case-sensitive search of the raw text, which ListaDadosNFSeInfo satisfies as well.
  const bool EhNota = Arquivo.find("DadosNFSe") != std::string::npos;
  tpXML = EhNota ? TTipoXmlNFSe::txmlNFSe : TTipoXmlNFSe::txmlRPS;
  TElementoXml No = Documento->Raiz();
  if (!No) {
    Documento.reset();
    throw EVEZuNFSeException(TextoArquivoXmlVazio);
  }
  if (EhNota) {
    // DadosNFSe here is an outer wrapper. The dadosNFSe read further down, with a small d, is a
    // different element inside NFSe that holds provider and customer.
    for (const char* Nivel : {"ListaDadosNFSeInfo", "DadosNFSe", "EspelhoXML", "NFSe"})
      if (No) No = No.FilhoLocal(Nivel);
    if (No) {
      // The order of the groups matters for one field: LeTomador and LeDemaisDados both set the
      // service's municipality, and the later one prevails.
      if (const TElementoXml G = No.FilhoLocal("identificacaoNFSe")) LeIdentificacao(G);
      if (const TElementoXml G = No.FilhoLocal("substituicaoNFSe")) LeSubstituicao(G);
      if (const TElementoXml Dados = No.FilhoLocal("dadosNFSe")) {
        if (const TElementoXml G = Dados.FilhoLocal("dadosPrestador")) LePrestador(G);
        if (const TElementoXml G = Dados.FilhoLocal("dadosTomador")) LeTomador(G);
      }
      if (const TElementoXml G = No.FilhoLocal("demaisDados")) LeDemaisDados(G);
    }
  }
  // Releases the tree once the values have been copied into NFSe; no element handle may be used
  // after this.
  Documento.reset();
  return true;
}

void TNFSeR_ISSCambe::LeIdentificacao(TElementoXml No) {
  TNFSe& N = NFSe;
  N.Numero = TextoDoFilho(No, "numero");
  N.CodigoVerificacao = TextoDoFilho(No, "codigoVerificacao");
  N.Link = TextoDoFilho(No, "linkImpressao");
  // The link may still hold an escaped ampersand after parsing, because the reply was escaped once
  // more before being parsed.
  TrocaTodos(N.Link, "&amp;", "&");
  const TValorCampoXml Emissao =
      LeConteudoTipado("dataEmissao", TextoDoFilho(No, "dataEmissao"), tcxDataHora);
  const TDataHoraCampoXml* Data = std::get_if<TDataHoraCampoXml>(&Emissao);
  // An issue date that isn't read as a date and time becomes 0, meaning no date.
  N.DataEmissao = Data ? Data->Valor : 0;
  N.Competencia =
      Competencia(TextoDoFilho(No, "anoCompetencia"), TextoDoFilho(No, "mesCompetencia"));
  // The time of reading, not a value from the reply, so loading the same XML again gives another
  // one.
  N.dhRecebimento = Agora();
  N.SituacaoNfse = TStatusNFSe::snNormal;
}

void TNFSeR_ISSCambe::LeSubstituicao(TElementoXml No) {
  NFSe.NfseSubstituidora = TextoDoFilho(No, "NFSeSubstituta");
  NFSe.NfseSubstituida = TextoDoFilho(No, "NFSeSubstituida");
}

void TNFSeR_ISSCambe::LePrestador(TElementoXml No) {
  TDadosPrestador& P = NFSe.Prestador;
  P.IdentificacaoPrestador.InscricaoMunicipal = TextoDoFilho(No, "prestadorCMC");
  P.IdentificacaoPrestador.CpfCnpj = TextoDoFilho(No, "prestadorCNPJ");
  P.RazaoSocial = TextoDoFilho(No, "prestadorRazaoSocial");
  P.NomeFantasia = TextoDoFilho(No, "prestadorNomeFantasia");
  TEndereco& E = P.Endereco;
  E.Endereco = TextoDoFilho(No, "prestadorLogradouro");
  E.Numero = TextoDoFilho(No, "prestadorNumero");
  E.Complemento = TextoDoFilho(No, "prestadorComplemento");
  E.Bairro = TextoDoFilho(No, "prestadorBairro");
  E.CEP = TextoDoFilho(No, "prestadorCEP");
  E.CodigoMunicipio = TextoDoFilho(No, "prestadorMunicipio");
  E.UF = TextoDoFilho(No, "prestadorUF");
  std::string UF;
  // The lookup supplies the municipality's name, which isn't read from the reply. Its state is a
  // fallback, used only when prestadorUF is empty. A missing or non-numeric code is looked up as
  // 0.
  LeUFNomeMunicipio(Inteiro(E.CodigoMunicipio), UF, E.xMunicipio);
  if (E.UF.empty()) E.UF = UF;
  P.Contato.Telefone = TextoDoFilho(No, "prestadorTelefone");
  P.Contato.Email = TextoDoFilho(No, "prestadorEmail");
}

void TNFSeR_ISSCambe::LeTomador(TElementoXml No) {
  TDadosTomador& T = NFSe.Tomador;
  bool Ok = false;
  // Without a provider the customer type keeps its previous value. Ok receives the decoding result
  // but isn't consulted.
  if (Provider)
    T.IdentificacaoTomador.Tipo =
        Provider->DecodificaTipoPessoa(Ok, TextoDoFilho(No, "tipoTomador"));
  T.IdentificacaoTomador.CpfCnpj = TextoDoFilho(No, "tomadorCPFCNPJ");
  T.IdentificacaoTomador.InscricaoEstadual = TextoDoFilho(No, "tomadorInscricaoEstadual");
  T.IdentificacaoTomador.InscricaoMunicipal = TextoDoFilho(No, "tomadorCMC");
  T.RazaoSocial = TextoDoFilho(No, "tomadorRazaoSocial");
  TEndereco& E = T.Endereco;
  E.Endereco = TextoDoFilho(No, "tomadorLogradouro");
  E.Numero = TextoDoFilho(No, "tomadorNumero");
  E.Complemento = TextoDoFilho(No, "tomadorComplemento");
  E.Bairro = TextoDoFilho(No, "tomadorBairro");
  E.CEP = TextoDoFilho(No, "tomadorCEP");
  E.CodigoMunicipio = TextoDoFilho(No, "tomadorMunicipio");
  E.UF = TextoDoFilho(No, "tomadorUF");
  E.CodigoPais = Inteiro(TextoDoFilho(No, "tomadorPais"));
  std::string UF;
  LeUFNomeMunicipio(Inteiro(E.CodigoMunicipio), UF, E.xMunicipio);
  if (E.UF.empty()) E.UF = UF;
  // Provisional: when the reply has a demaisDados group, LeDemaisDados replaces this with
  // municipioPrestacao, even if that is empty.
  NFSe.Servico.CodigoMunicipio = E.CodigoMunicipio;
  T.Contato.Email = TextoDoFilho(No, "tomadorEmail");
}

void TNFSeR_ISSCambe::LeDemaisDados(TElementoXml No) {
  TNFSe& N = NFSe;
  TDadosServico& S = N.Servico;
  TValores& V = S.Valores;
  // Only the exact text "true" counts as yes for both flags; an absent element, "1" or "TRUE"
  // gives no.
  N.OptanteSimplesNacional = TextoDoFilho(No, "optanteSimplesNacional") == "true"
                                 ? TnfseSimNao::snSim
                                 : TnfseSimNao::snNao;
  N.IncentivadorCultural =
      TextoDoFilho(No, "incentivoFiscal") == "true" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  S.ItemListaServico = FormataItemServico(TextoDoFilho(No, "servicoISS"));
  S.xItemListaServico = DescricaoItemServico(S.ItemListaServico);
  S.Discriminacao = ComQuebras(TextoDoFilho(No, "servicoDiscriminacao"));
  // Takes no argument and works on the note's own state, so the description has to be stored, with
  // its line breaks restored, before this call.
  LeItensDiscriminacao();

  TValoresNfse& VN = N.ValoresNfse;
  VN.ValorLiquidoNfse = Decimal(No, "servicoValor");
  VN.BaseCalculo = Decimal(No, "valorBaseCalculo");
  // The reply states the rate as a fraction and the note keeps a percentage: 0.05 becomes 5.
  VN.Aliquota = Decimal(No, "aliquota") * 100;
  VN.ValorIss = Decimal(No, "valorISS");
  V.ValorDeducoes = Decimal(No, "valorDeducao");
  // Services, base, rate and ISS are copied from VN, so the block above must run first.
  V.ValorServicos = VN.ValorLiquidoNfse;
  V.BaseCalculo = VN.BaseCalculo;
  V.Aliquota = VN.Aliquota;
  V.ValorIss = VN.ValorIss;
  V.ValorIr = Decimal(No, "valorIR");
  V.ValorPis = Decimal(No, "valorPIS");
  V.ValorCofins = Decimal(No, "valorCOFINS");
  V.ValorCsll = Decimal(No, "valorCSLL");
  V.ValorInss = Decimal(No, "valorINSS");
  // Only the exact text "false" gives stNormal; any other content gives stRetencao.
  V.IssRetido = TextoDoFilho(No, "ISSRetido") == "false" ? TnfseSituacaoTributaria::stNormal
                                                         : TnfseSituacaoTributaria::stRetencao;
  // Summed here from the five federal amounts, which must already be read; ISS isn't among them.
  // PIS 6.50, COFINS 30, INSS 0, IR 15 and CSLL 10 give 61.50.
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
  V.ValorLiquidoNfse = Decimal(No, "valorLiquidoNFSe");
  // No discount is read from this layout, so the two subtracted values are whatever the note
  // already held; with both at zero the total equals the services.
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
  S.CodigoMunicipio = TextoDoFilho(No, "municipioPrestacao");
  S.MunicipioIncidencia = Inteiro(TextoDoFilho(No, "municipioIncidencia"));
  N.OutrasInformacoes = ComQuebras(TextoDoFilho(No, "outrasInformacoes"));
  bool Ok = false;
  // As with the customer type, the tax situation stays unchanged when there is no provider to
  // decode it.
  if (Provider)
    N.SituacaoTrib = Provider->DecodificaSituacaoTrib(Ok, TextoDoFilho(No, "ISSDevido"));
  N.OrgaoGerador.CodigoMunicipio = TextoDoFilho(No, "municipioOrgaoGerador");
  N.OrgaoGerador.Uf = TextoDoFilho(No, "UFOrgaoGerador");
}

}  // namespace NFSe
