/*
 * Issues and cancels service invoices through one SOAP operation that carries a header and a
 * message as two text arguments. To issue, the writer turns the note into an "nfse" element, the
 * provider wraps it in "nfseLote" with the municipality, the moment and the token, and the web
 * service posts it. To cancel, the provider builds the message straight from the number, key and
 * emission date of the note. The header is rebuilt before each request and handed over through the
 * message configuration. Both answers are read by the same pattern: fields first, then the error
 * list, whose emptiness decides success.
 */
#include "nfse/providers/CTAConsult/CTAConsult.h"

#include <cmath>
#include <exception>

#include "nfse/core/AjusteRetorno.h"
#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/BlocoCredenciais.h"
#include "nfse/core/LeituraMensagens.h"
#include "nfse/core/Relogio.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/DataHora.h"
#include "platform/base/Documentos.h"
#include "platform/base/Municipios.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

// One id is shared by the fields the writer creates, so it does not tell them apart; the tag does.
const char* const IdElemento = "#1";

// Runs once, from the static in PerfilCTAConsult, and returns the finished profile by value.
TPerfilProvedor MontaPerfil() {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.UseCertificateHTTP = false;
  G.ModoEnvio = TModoEnvioNFSe::envGerarNFSe;
  G.DetalharServico = true;
  G.ConsultaLote = false;
  G.ConsultaNFSe = false;
  TVEZuNFSeXAutenticacao A;
  A.RequerCertificado = false;
  A.RequerChaveAutorizacao = true;
  G.Autenticacao = A;
  TVEZuNFSeXServicosDispobilizados S;
  // These two services match the two operations the web service class overrides, GerarNFSe and
  // Cancelar. Offering another one here needs its own override and its own message builder in the
  // provider.
  S.EnviarUnitario = S.CancelarNfse = true;
  G.ServicosDisponibilizados = S;
  // The schema's namespace and the web service's: the published values.
  P.Uris = {{"CTAConsultEsquema", TFonteUri::fuSecao}, {"CTAConsultWS", TFonteUri::fuSecao}};
  // This is a key of the Uris table just above, not a URI itself. The other key, "CTAConsultWS",
  // is resolved in CriaServicoWeb for the SOAP envelope, so renaming either one means changing
  // both places.
  P.Mensagens.PapelNameSpace = "CTAConsultEsquema";
  // The name has to stay equal to the root GeraXml creates and to the tag TrocaRaizRps extracts.
  P.Mensagens.Elementos = {{&TConfigMsgDados::XmlRps, std::nullopt, "", "nfse"}};
  P.Schemas.Todos = "***";
  P.Schemas.PorServico = {{&TConfigSchemas::GerarNFSe, "RecepcaoNFSe_v1.00.xsd"},
                          {&TConfigSchemas::CancelarNFSe, "CancelamentoNFSe_v1.00.xsd"}};
  P.Schemas.Validar = true;
  P.Schemas.DaInstalacao = true;
  // Exempt, not levied, immune, suspended, not taxable, taxable, fixed,
  // Simples Nacional, MEI.
  P.Conversoes = {{TTabelaConversao::tcTributacao,
                   {{0, "1"}, {1, "5"}, {2, "2"}, {3, "3"}, {4, "8"}, {5, "4"}, {6, "7"},
                    {7, "6"}, {8, "9"}}}};
  P.SoHttps = true;
  TRegraMensagens M;
  M.Listas = {"erros"};
  M.Item = {"erro", ""};
  M.Codigo = {"codigo", ""};
  M.Descricao = {"descricao", ""};
  M.Correcao = {"", ""};
  M.MensagemVazia = true;
  // Both answer handlers dereference this member without testing it, so the profile must fill it
  // in.
  P.LeituraMensagens = M;
  return P;
}

// The TOM code of an IBGE municipality code text.
std::string Tom(const std::string& Codigo) {
  const std::string Digitos = SomenteDigitos(Codigo);
  // Accepts plain digits with at most blanks around them, and no more than nine, because 999999999
  // still fits an int while ten digits could make stoi throw. So " 3550308 " is converted as
  // 3550308, while "35503-08", an empty text or a ten-digit text is looked up as 0.
  const bool Numero = !Digitos.empty() && Digitos == Utf8::Apara(Codigo) && Digitos.size() <= 9;
  return ConverteMunicipioIbgeParaTom(Numero ? std::stoi(Digitos) : 0);
}

// Joins date and time with a "T" and adds no time zone: 5 March 2024 at 14:07:09 gives
// "2024-03-05T14:07:09". In the format, "nn" is the minutes, since "mm" is the month.
std::string Momento(TDateTime Data) {
  return FormatDateTime("yyyy-mm-dd", Data) + "T" + FormatDateTime("hh:nn:ss", Data);
}

}  // namespace

// The local static is built on the first call, which the language makes thread-safe, and lives
// until the program ends, so callers may keep the reference.
const TPerfilProvedor& PerfilCTAConsult() {
  static const TPerfilProvedor Perfil = MontaPerfil();
  return Perfil;
}

// Writer.

void TNFSeW_CTAConsult::Texto(TElementoXml Pai, const char* Tag, int Min, int Max,
                              int Ocorrencias, const std::string& Valor) {
  // AdicionaNo can answer an empty element, which tests false here; then nothing is appended and
  // the parent stays without the tag.
  if (TElementoXml E = AdicionaNo(tcxTexto, IdElemento, Tag, Min, Max, Ocorrencias, Valor))
    Pai.Adiciona(E);
}

// The caller picks the precision through Tipo: rates go out as tcxDecimal4 and money as
// tcxDecimal2. The minimum size and the occurrences are fixed at 1.
void TNFSeW_CTAConsult::Decimal(TElementoXml Pai, const char* Tag, TipoCampoXml Tipo, int Max,
                                double Valor) {
  if (TElementoXml E = AdicionaNo(Tipo, IdElemento, Tag, 1, Max, 1, Valor)) Pai.Adiciona(E);
}

void TNFSeW_CTAConsult::Pessoa(TElementoXml Pai, const std::string& CpfCnpj) {
  const std::string Digitos = SomenteDigitos(CpfCnpj);
  // The kind of person comes from the number of digits alone, after the punctuation is dropped.
  // "111.222.333-44" leaves 11 digits and goes out as type "1" with a cpf; 14 digits give type "2"
  // with a cnpj. Anything shorter than 14, even an empty text, takes the cpf branch.
  const bool Cpf = Digitos.size() < 14;
  Texto(Pai, "tipoPessoa", 1, 1, 1, Cpf ? "1" : "2");
  if (Cpf)
    Texto(Pai, "cpf", 11, 11, 1, Digitos);
  else
    Texto(Pai, "cnpj", 14, 14, 1, Digitos);
}

TElementoXml TNFSeW_CTAConsult::Endereco(const TEndereco& E) {
  TElementoXml No = CriaNo("endereco");
  // Street and number share one field, so "Rua A" and "10" become "Rua A, 10", and the limit of 60
  // covers the joined text.
  Texto(No, "logradouro", 1, 60, 1, E.Endereco + ", " + E.Numero);
  Texto(No, "complemento", 1, 60, 1, E.Complemento);
  Texto(No, "bairro", 1, 60, 1, E.Bairro);
  Texto(No, "cep", 1, 8, 1, E.CEP);
  // The configuration and the note hold IBGE codes, while the message carries the TOM code, hence
  // the conversion; Atividade does the same for the place of the service.
  Texto(No, "codigoMunipio", 1, 5, 1, Tom(E.CodigoMunicipio));
  Texto(No, "descricaoMunicipio", 1, 60, 1, E.xMunicipio);
  Texto(No, "codigoEstado", 2, 2, 1, E.UF);
  Texto(No, "descricaoEstado", 2, 2, 1, E.UF);
  return No;
}

// Serves the provider and the intermediary, which share one layout. The taker has its own method
// because it may be unidentified, passes 0 occurrences for several fields and adds "apelido".
TElementoXml TNFSeW_CTAConsult::Parte(const char* Tag, const TIdentificacao& Id,
                                      const std::string& Razao, const TEndereco& E,
                                      const TContato& C) {
  TElementoXml No = CriaNo(Tag);
  Pessoa(No, Id.CpfCnpj);
  Texto(No, "inscricaoMunicipal", 1, 16, 1, Id.InscricaoMunicipal);
  Texto(No, "razaoSocial", 1, 60, 1, Razao);
  No.Adiciona(Endereco(E));
  Texto(No, "email", 1, 100, 1, C.Email);
  Texto(No, "telefoneDdd", 1, 2, 1, C.DDD);
  Texto(No, "telefoneNumero", 1, 10, 1, C.Telefone);
  return No;
}

TElementoXml TNFSeW_CTAConsult::Tomador() {
  const TDadosTomador& T = NFSe.Tomador;
  TElementoXml No = CriaNo("tomador");
  const bool Identificado = !T.IdentificacaoTomador.CpfCnpj.empty();
  Texto(No, "tomadorIdentificado", 1, 1, 1, Identificado ? "1" : "2");
  // Without a CPF or CNPJ the group holds just the flag "2"; name, address and contact are left
  // out even if the note has them.
  if (!Identificado) return No;
  Pessoa(No, T.IdentificacaoTomador.CpfCnpj);
  Texto(No, "inscricaoMunicipal", 1, 16, 0, T.IdentificacaoTomador.InscricaoMunicipal);
  Texto(No, "razaoSocial", 1, 60, 1, T.RazaoSocial);
  No.Adiciona(Endereco(T.Endereco));
  Texto(No, "email", 1, 100, 0, T.Contato.Email);
  Texto(No, "telefoneDdd", 1, 2, 0, T.Contato.DDD);
  Texto(No, "telefoneNumero", 1, 10, 0, T.Contato.Telefone);
  Texto(No, "apelido", 1, 60, 0, T.NomeFantasia);
  return No;
}

TElementoXml TNFSeW_CTAConsult::Atividade() {
  const TDadosServico& S = NFSe.Servico;
  TElementoXml No = CriaNo("atividadeExecutada");
  // Only the digits of the list item are sent: "14.01" becomes "1401".
  Texto(No, "codigoServico", 1, 5, 1, SomenteDigitos(S.ItemListaServico));
  Texto(No, "descricaoServico", 1, 100, 1, S.Discriminacao);
  Texto(No, "codigoAtividade", 1, 20, 1, S.CodigoCnae);
  Texto(No, "descricaoAtividade", 1, 100, 1, S.Descricao);
  TElementoXml Local = CriaNo("localPrestacao");
  Texto(Local, "codigoEstado", 2, 2, 1, S.UFPrestacao);
  Texto(Local, "descricaoEstado", 2, 2, 1, S.UFPrestacao);
  Texto(Local, "codigoMunipio", 1, 5, 1, Tom(S.CodigoMunicipio));
  Texto(Local, "descricaoMunicipio", 1, 60, 1, S.MunicipioPrestacaoServico);
  No.Adiciona(Local);
  // Without a provider there is no table to turn the value into a code, so an empty text is passed
  // on. The other encoded fields of this writer follow the same rule.
  Texto(No, "tipoTributacao", 1, 1, 1,
        Provider ? Provider->CodificaTributacao(S.Tributacao) : std::string());
  Texto(No, "tipoRecolhimento", 1, 1, 1, NFSe.TipoRecolhimento);
  Decimal(No, "aliquota", tcxDecimal4, 7, S.Valores.Aliquota);
  return No;
}

TElementoXml TNFSeW_CTAConsult::Detalhamento() {
  const TDadosServico& S = NFSe.Servico;
  const TValores& V = S.Valores;
  TElementoXml No = CriaNo("detalhamentoNota");
  Texto(No, "descricaoNota", 1, 256, 1, S.Discriminacao);
  TElementoXml Itens = CriaNo("itensServico");
  for (size_t I = 0; I < S.ItemServico.Count(); ++I) {
    const TItemServicoCollectionItem& Item = S.ItemServico.PegaItem(I);
    TElementoXml E = CriaNo("item");
    // Numbering starts at 1 while the collection is indexed from 0: the item at index 0 gets nItem
    // "1".
    E.DefineAtributo("nItem", std::to_string(I + 1));
    Texto(E, "tributavel", 1, 5, 1,
          Provider ? Provider->CodificaSimNao(Item.Tributavel) : std::string());
    Texto(E, "descricao", 1, 60, 1, Item.Descricao);
    // A fractional quantity rounded half away from zero.
    if (TElementoXml Q = AdicionaNo(tcxInteiro, IdElemento, "quantidade", 1, 4, 1,
                                    std::to_string(std::llround(Item.Quantidade))))
      E.Adiciona(Q);
    Decimal(E, "valorUnitario", tcxDecimal2, 15, Item.ValorUnitario);
    Decimal(E, "valorTotal", tcxDecimal2, 15, Item.ValorTotal);
    Itens.Adiciona(E);
  }
  // The check runs after the loop, so items beyond the 99th are already in the element when it is
  // made; it does not shorten the list.
  ConfereMaximoOcorrencias("#", "item", S.ItemServico.Count(), 99);
  No.Adiciona(Itens);
  TElementoXml Totais = CriaNo("totais");
  Decimal(Totais, "valotTotalNota", tcxDecimal2, 15, V.ValorLiquidoNfse);
  Decimal(Totais, "valorTotalServico", tcxDecimal2, 15, V.ValorServicos);
  Decimal(Totais, "valorTotalDeducao", tcxDecimal2, 15, V.ValorDeducoes);
  Decimal(Totais, "valorTotalISS", tcxDecimal2, 15, V.ValorIss);
  Decimal(Totais, "valorReducaoBC", tcxDecimal2, 15, V.ValorDeducoes);
  No.Adiciona(Totais);
  // Unlike "itensServico", which is appended even when it has no items, this group is left out
  // altogether when the note has no taxes.
  if (S.Imposto.Count() > 0) {
    TElementoXml Impostos = CriaNo("impostosFederais");
    for (size_t I = 0; I < S.Imposto.Count(); ++I) {
      const TImpostoCollectionItem& Imposto = S.Imposto.PegaItem(I);
      TElementoXml E = CriaNo("imposto");
      E.DefineAtributo("nItem", std::to_string(I + 1));
      if (TElementoXml C = AdicionaNo(tcxInteiro, IdElemento, "codigoImposto", 1, 4, 1,
                                      std::to_string(Imposto.Codigo)))
        E.Adiciona(C);
      Texto(E, "descricaoImposto", 1, 60, 1, Imposto.Descricao);
      Decimal(E, "aliquota", tcxDecimal4, 8, Imposto.Aliquota);
      Decimal(E, "valorImposto", tcxDecimal2, 15, Imposto.Valor);
      Impostos.Adiciona(E);
    }
    ConfereMaximoOcorrencias("#", "imposto", S.Imposto.Count(), 99);
    No.Adiciona(Impostos);
  }
  return No;
}

// Builds the whole document again at each call and returns true whenever it finishes; alerts
// gathered on the way do not change the result.
bool TNFSeW_CTAConsult::GeraXml() {
  ConfiguraParametros();
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  Opcoes.DecimalChar = '.';
  if (Provider) Opcoes.QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  // The alerts and the tree of an earlier run are dropped first, so the same writer can be used
  // again without mixing two notes.
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  TElementoXml Raiz = CriaNo("nfse");
  // Raiz goes on referring to the root set here, so the groups appended to it below end up in
  // Documento. They appear in the XML in the order of these calls.
  Documento.DefineRaiz(Raiz);
  const TDadosPrestador& P = NFSe.Prestador;
  Raiz.Adiciona(Parte("prestador", P.IdentificacaoPrestador, P.RazaoSocial, P.Endereco,
                      P.Contato));
  Raiz.Adiciona(Tomador());
  const TDadosIntermediario& I = NFSe.Intermediario;
  // The group depends on the document number of the intermediary; a name or an address alone does
  // not bring it in.
  if (!I.Identificacao.CpfCnpj.empty())
    Raiz.Adiciona(Parte("intermediador", I.Identificacao, I.RazaoSocial, I.Endereco, I.Contato));
  Raiz.Adiciona(Atividade());
  TElementoXml Deducoes = CriaNo("deducoes");
  Texto(Deducoes, "tipo", 1, 1, 1,
        Provider ? Provider->CodificaTipoDeducao(NFSe.Servico.Valores.TipoDeducao)
                 : std::string());
  Raiz.Adiciona(Deducoes);
  Raiz.Adiciona(Detalhamento());
  return true;
}

// Reader.

bool TNFSeR_CTAConsult::LeXml() {
  AbreDocumento();
  // The kind is decided by a case-sensitive search of the raw text, so "NOTA" anywhere in it
  // counts, in a tag or in a value. The link is built only for an NFS-e, and in the RPS case just
  // the kind is set.
  if (Arquivo.find("NOTA") != std::string::npos) {
    tpXML = TTipoXmlNFSe::txmlNFSe;
    MontaLinkNFSe();
  } else {
    tpXML = TTipoXmlNFSe::txmlRPS;
  }
  // The tree is released only here, after the link has been built.
  Documento.reset();
  return true;
}

// Web service.

TVEZuNFSeXWebserviceCTAConsult::TVEZuNFSeXWebserviceCTAConsult(TVEZuNFSeX& Componente,
                                                               const std::string& URL,
                                                               TOperacaoNFSe Operacao,
                                                               std::string NamespaceWS)
    : TVEZuNFSeXWebserviceSoap11(Componente, "text/xml", "POST", URL, Operacao),
      FNamespaceWS(std::move(NamespaceWS)) {}

// Issuing and cancelling both call "executar" and differ in the header, the message and the name
// of the element expected back, given in Retorno. Cabecalho goes in arg0 and Mensagem in arg1;
// swapping them would still compile, as both are strings.
std::string TVEZuNFSeXWebserviceCTAConsult::Executar(const std::string& Cabecalho,
                                                     const std::string& Mensagem,
                                                     const char* Retorno) {
  // Keeps the message as it was before escaping; in the envelope "<nfse>" travels as
  // "&lt;nfse&gt;".
  MensagemOriginal = Mensagem;
  // Both documents travel as escaped text, as the framework's escaped parts do.
  return Executa("",
                 TMensagemXml()
                     .Abre("wsn:", "executar")
                     .Abre("", "arg0")
                     .Pronto(EscapaConteudoXml(Cabecalho))
                     .Fecha("", "arg0")
                     .Abre("", "arg1")
                     .Pronto(EscapaConteudoXml(Mensagem))
                     .Fecha("", "arg1")
                     .Fecha("wsn:", "executar")
                     .Xml(),
                 {"return", Retorno}, {AtributoNamespace("wsn", FNamespaceWS)});
}

std::string TVEZuNFSeXWebserviceCTAConsult::GerarNFSe(const std::string& Cabecalho,
                                                      const std::string& Mensagem) {
  return Executar(Cabecalho, Mensagem, "retornoNfseLote");
}

std::string TVEZuNFSeXWebserviceCTAConsult::Cancelar(const std::string& Cabecalho,
                                                     const std::string& Mensagem) {
  // Cabecalho() in the provider knows just the issuing header, so its root is renamed here for the
  // cancellation. If that root name changes there, this replacement finds nothing and the
  // cancellation goes out with the issuing header.
  return Executar(SubstituiTexto(Cabecalho, "cabecalhoNfseLote", "cabecalhoCancelamentoNfseLote"),
                  Mensagem, "retornoCancelamentoNfseLote");
}

// The order of the steps matters: the answer brings its document as escaped text, so the entities
// are decoded first, and only then are there a declaration and prefixes to remove. The base class
// is called by its qualified name because a plain call would come back into this override.
std::string TVEZuNFSeXWebserviceCTAConsult::AjustaXmlRetorno(const std::string& Retorno) {
  static const TAjusteRetorno Passos = {PassoDecodificaEntidadesHtml(),
                                        PassoRemoveDeclaracaoXml(), PassoLimpaQuebrasDeLinha(),
                                        PassoRemovePrefixosPadrao()};
  return AplicaAjusteRetorno(Passos, Retorno, [this](const std::string& Texto) {
    return TVEZuNFSeXWebserviceSoap11::AjustaXmlRetorno(Texto);
  });
}

// Provider.

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderCTAConsult::CriaEscritor(TNFSe& NFSe) {
  // Passing this gives the writer the provider it asks for tax and yes/no codes and for the line
  // break setting.
  return std::make_unique<TNFSeW_CTAConsult>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderCTAConsult::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_CTAConsult>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderCTAConsult::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  // Environment 2 is homologation and any other code counts as production, the same test
  // Cabecalho() makes, so that the address and the declared environment agree.
  const bool Homologacao = Componente().Configuracoes().WebServices().AmbienteCodigo() == 2;
  const std::string URL = ExigeUrlServico(PegaUrlServico(Servico), Homologacao);
  // The messages carry the access token in the clear, so the address is checked for HTTPS before
  // the service object is created.
  ExigeHttpsParaCredenciais(URL, "CTAConsult");
  return std::make_unique<TVEZuNFSeXWebserviceCTAConsult>(
      Componente(), URL, Servico,
      ResolveUri(PerfilCTAConsult().Uris, "CTAConsultWS", ContextoUris()));
}

// Cuts the "nfse" element out of the generated text so that it can be placed inside "nfseLote".
std::string TVEZuNFSeProviderCTAConsult::TrocaRaizRps(const std::string& Xml) {
  return ExtraiConteudoTagNFSe(Xml, "nfse", false, true);
}

// The cases repeat the codes of the tcTributacao table in the profile and must change together
// with it. Ordinal 5, for instance, is "4" in the table and "4 - Tributável" here. A value outside
// 0 to 8 gives an empty text.
std::string TVEZuNFSeProviderCTAConsult::DescreveTributacao(TTributacao Valor) {
  switch (static_cast<int>(Valor)) {
    case 0: return "1 - Isenta de ISS";
    case 1: return "5 - Não Incidência no Município";
    case 2: return "2 - Imune";
    case 3: return "3 - Exigibilidade Susp.Dec.J/Proc.A";
    case 4: return "8 - Não Tributável";
    case 5: return "4 - Tributável";
    case 6: return "7 - Tributável Fixo";
    case 7: return "6 - Tributável S.N.";
    case 8: return "9 - Micro Empreendedor Individual(MEI)";
    default: return "";
  }
}

std::string TVEZuNFSeProviderCTAConsult::Cabecalho() const {
  const bool Homologacao = Componente().Configuracoes().WebServices().AmbienteCodigo() == 2;
  return TMensagemXml()
      .Abre("", "cabecalhoNfseLote", DeclaracaoNamespacePadrao(NameSpaceProvedor()))
      .Campo("", "versao", "1.00")
      .Campo("", "ambiente", Homologacao ? "2" : "1")
      .Fecha("", "cabecalhoNfseLote")
      .Xml();
}

// Leaves the root open: the caller adds its own fields and must close it with the same name. Data
// is the current moment when issuing, but the emission date of the note when cancelling.
void TVEZuNFSeProviderCTAConsult::Abertura(TMensagemXml& Xml, const std::string& Raiz,
                                           TDateTime Data) const {
  const TGeralConfNFSe& G = Componente().Configuracoes().Geral();
  Xml.Abre("", Raiz, DeclaracaoNamespacePadrao(NameSpaceProvedor()))
      .Campo("", "codigoMunicipio", ConverteMunicipioIbgeParaTom(G.CodigoMunicipio()))
      .Campo("", "dtEmissao", Momento(Data));
}

// The token comes from the issuer's configuration, the same authorization key the profile marks as
// required.
void TVEZuNFSeProviderCTAConsult::Autenticacao(TMensagemXml& Xml) const {
  Xml.Abre("", "autenticacao")
      .Campo("", "token", Componente().Configuracoes().Geral().Emitente.WSChaveAutoriz)
      .Fecha("", "autenticacao");
}

void TVEZuNFSeProviderCTAConsult::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                                    TNFSeParamsResponse& Params) {
  // The header of the environment configured now, for this request.
  PegaConfigMsgDados().DadosCabecalho = Cabecalho();
  TMensagemXml Xml;
  Abertura(Xml, "nfseLote", Agora());
  Xml.Campo("", "notaIntermediada", "2");
  Autenticacao(Xml);
  // The notes are already XML, so they go in through Pronto as they are, after the authentication
  // and before the root is closed.
  Resposta.XmlEnvio = Xml.Pronto(Params.Xml).Fecha("", "nfseLote").Xml();
}

// The checks stop at the first missing value, so at most one error is added at a time, and
// XmlEnvio is not filled in when one fails.
void TVEZuNFSeProviderCTAConsult::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Info = Resposta.InfCancelamento();
  if (Info.NumeroNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  if (Info.ChaveNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemChaveNFSe);
    return;
  }
  // A date of zero is taken as not given; the message needs it because it becomes "dtEmissao".
  if (Info.DataEmissaoNFSe == 0) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemDataEmissao);
    return;
  }
  // Set only after the checks pass, so a refused request leaves the previous header in place.
  PegaConfigMsgDados().DadosCabecalho = Cabecalho();
  TMensagemXml Xml;
  Abertura(Xml, "cancelamentoNfseLote", Info.DataEmissaoNFSe);
  Autenticacao(Xml);
  Resposta.XmlEnvio = Xml.Campo("", "numeroNota", Info.NumeroNFSe)
                          .Campo("", "chaveSeguranca", Info.ChaveNFSe)
                          .Fecha("", "cancelamentoNfseLote")
                          .Xml();
}

std::optional<TArvoreXml> TVEZuNFSeProviderCTAConsult::LeRetorno(
    TNFSeWebserviceResponse& Resposta) {
  // Failure is set before reading, so an empty answer or an exception in the handlers leaves the
  // response unsuccessful.
  Resposta.Sucesso = false;
  // The qualification picks the function of the namespace; without it the name would find this
  // method and recurse without end.
  return NFSe::LeRetorno(Resposta);
}

void TVEZuNFSeProviderCTAConsult::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    // Without a document there is nothing to read, and the response stays as LeRetorno left it.
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    Resposta.Protocolo = TextoDoFilho(Raiz, "protocolo");
    Resposta.Situacao = TextoDoFilho(Raiz, "codigoStatus");
    Resposta.NumeroNota = TextoDoFilho(Raiz, "numeroNota");
    Resposta.Link = TextoDoFilho(Raiz, "linkPdfNota");
    Resposta.CodigoVerificacao = TextoDoFilho(Raiz, "chaveSeguranca");
    LeMensagensPorRegra(*PerfilCTAConsult().LeituraMensagens, Raiz, Resposta);
    // Set last, after the error list has been read: a single error means failure, even when a
    // protocol or a note number was found above. Errors already in the response count too.
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

// Same sequence as for issuing, but only the protocol and the status are taken from the answer.
void TVEZuNFSeProviderCTAConsult::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    Resposta.Protocolo = TextoDoFilho(Raiz, "protocolo");
    Resposta.Situacao = TextoDoFilho(Raiz, "codigoStatus");
    LeMensagensPorRegra(*PerfilCTAConsult().LeituraMensagens, Raiz, Resposta);
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
  } catch (const std::exception& E) {
    // An exception on the way skips the assignment of success, so the response keeps the failure
    // set by LeRetorno and the problem is handed to ErroLeitura instead of leaving the method.
    ErroLeitura(Resposta, E);
  }
}

}  // namespace NFSe
