/*
 * Exchanges notes with the Giap service as plain XML sent by POST, with credentials in the HTTP
 * headers. The writer builds a notaFiscal tree, the provider encloses it in nfe, and the web
 * service class sends every operation the same way and repairs the answer before it is parsed.
 * LeRetorno then reads the messages and sets Sucesso, which the methods that treat answers build
 * on. After an emission, the number, code and link received are put into the note, whose XML is
 * generated and read again before it is saved.
 */
#include "nfse/providers/Giap/Giap.h"

#include <exception>
#include <variant>

#include "nfse/core/AjusteRetorno.h"
#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/BlocoCredenciais.h"
#include "nfse/core/LeituraMensagens.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

const char* const IdElemento = "#1";

// Describes where an answer keeps its messages: in items named messages, whose code and text are
// attributes rather than child elements.
TRegraMensagens MensagensGiap() {
  TRegraMensagens R;
  R.Item = {"messages", ""};
  R.Codigo = {"code", ""};
  R.Descricao = {"message", ""};
  R.Correcao = {"", ""};
  R.ValoresEmAtributos = true;
  R.MensagemVazia = true;
  // These two settings work as a pair: the status is looked up in statusEmissao, and 200 is the
  // value that stands for an answer without messages.
  R.ElementoStatus = "statusEmissao";
  R.StatusSemMensagens = 200;
  return R;
}

// Unlike a profile that describes SOAP operations, this one defines no wrappers or response paths,
// because the web service class sends the message as it is.
TPerfilProvedor MontaPerfil() {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.Identificador = "";
  // The literal is two backslashes once C++ has processed the escapes. It is the mark that
  // ComMarca writes in place of each semicolon.
  G.QuebradeLinha = "\\\\";
  G.UseCertificateHTTP = false;
  // IncluiAutorizacao tests this flag and adds no credentials when it is off. The service
  // identifies the sender by those headers, with no client certificate.
  G.UseAuthorizationHeader = true;
  G.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  G.ConsultaLote = false;
  G.ConsultaNFSe = false;
  TVEZuNFSeXAutenticacao A;
  A.RequerCertificado = false;
  A.RequerChaveAutorizacao = true;
  G.Autenticacao = A;
  TVEZuNFSeXServicosDispobilizados S;
  // Sending, the query by RPS and the cancellation are the three operations that
  // TVEZuNFSeXWebserviceGiap implements; the asynchronous flag agrees with ModoEnvio above.
  S.EnviarLoteAssincrono = S.ConsultarRps = S.CancelarNfse = true;
  G.ServicosDisponibilizados = S;
  P.Mensagens.NameSpace = "";
  // notaFiscal is the root that GeraXml creates, and nfe is the element that GeraMsgDadosEmite
  // puts around it.
  P.Mensagens.Elementos = {{&TConfigMsgDados::XmlRps, "", "notaFiscal", "nfe"},
                           {&TConfigMsgDados::LoteRps, "", "notaFiscal", "nfe"}};
  // No schema is applied, so the lengths and occurrences given in the writer are the limits this
  // code states for the fields.
  P.Schemas.Validar = false;
  P.LeituraMensagens = MensagensGiap();
  return P;
}

}  // namespace

// Built on the first call and shared from then on; C++ initializes a local static once even if
// several threads arrive together.
const TPerfilProvedor& PerfilGiap() {
  static const TPerfilProvedor Perfil = MontaPerfil();
  return Perfil;
}

// Writer.

std::string TNFSeW_Giap::ComMarca(const std::string& Valor) {
  // Works on a copy, so the note keeps its semicolons. With the profile's mark, "a;b" becomes a,
  // two backslashes and b. GeraXml must have set QuebraLinha before this is called.
  std::string R = Valor;
  TrocaTodos(R, ";", PegaOpcoes().QuebraLinha);
  return R;
}

void TNFSeW_Giap::Texto(TElementoXml Pai, const char* Tag, int Max, int Ocorrencias,
                        const std::string& Valor) {
  // Ocorrencias is 1 for a required field and 0 for one that may be left out. An empty element
  // from AdicionaNo tests false and isn't attached.
  if (TElementoXml E = AdicionaNo(tcxTexto, IdElemento, Tag, 1, Max, Ocorrencias, Valor))
    Pai.Adiciona(E);
}

void TNFSeW_Giap::Inteiro(TElementoXml Pai, const char* Tag, int Max, int Ocorrencias,
                          const std::string& Valor) {
  if (TElementoXml E = AdicionaNo(tcxInteiro, IdElemento, Tag, 1, Max, Ocorrencias, Valor))
    Pai.Adiciona(E);
}

void TNFSeW_Giap::Decimal(TElementoXml Pai, const char* Tag, double Valor) {
  // Amounts are always passed as required, with two decimals and a limit of 15.
  if (TElementoXml E = AdicionaNo(tcxDecimal2, IdElemento, Tag, 1, 15, 1, Valor))
    Pai.Adiciona(E);
}

bool TNFSeW_Giap::GeraXml() {
  ConfiguraParametros();
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  // Set after ConfiguraParametros and before any field is made, so that the amounts are written
  // with a point.
  Opcoes.DecimalChar = '.';
  if (Provider) Opcoes.QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  ListaDeAlertas.clear();
  // Generating the XML also changes the note: its ID becomes the digits of the RPS number followed
  // by the series. Number "12-3" with series "A" gives "123A".
  NFSe.InfID.ID = SomenteDigitos(NFSe.IdentificacaoRps.Numero) + NFSe.IdentificacaoRps.Serie;
  Documento = TArvoreXml();
  TElementoXml Raiz = CriaNo("notaFiscal");
  Documento.DefineRaiz(Raiz);
  // Each method returns a finished group that is attached here, so the order of these four calls
  // is the order in the document.
  Raiz.Adiciona(GeraDadosPrestador());
  Raiz.Adiciona(GeraDadosServico());
  Raiz.Adiciona(GeraDadosTomador());
  Raiz.Adiciona(GeraDetalheServico());
  return true;
}

TElementoXml TNFSeW_Giap::GeraDadosPrestador() {
  TElementoXml No = CriaNo("dadosPrestador");
  if (TElementoXml E = AdicionaNo(tcxDataBR, IdElemento, "dataEmissao", 1, 21, 1,
                                  TDataHoraCampoXml{NFSe.DataEmissaoRps}))
    No.Adiciona(E);
  Texto(No, "im", 11, 1, NFSe.Prestador.IdentificacaoPrestador.InscricaoMunicipal);
  Inteiro(No, "numeroRps", 11, 1, NFSe.IdentificacaoRps.Numero);
  // These three are optional because a note that hasn't been issued doesn't have them. They gain
  // content when TrataRetornoEmite generates the XML again with the values received.
  Texto(No, "numeroNota", 11, 0, NFSe.Numero);
  Texto(No, "codigoVerificacao", 11, 0, NFSe.CodigoVerificacao);
  Texto(No, "link", 11, 0, NFSe.Link);
  return No;
}

TElementoXml TNFSeW_Giap::GeraDadosServico() {
  // Despite its name, the group holds the address of the service provider; LeDadosServico puts it
  // back in the same place.
  const TEndereco& E = NFSe.Prestador.Endereco;
  TElementoXml No = CriaNo("dadosServico");
  Texto(No, "bairro", 25, 1, E.Bairro);
  Texto(No, "cep", 9, 1, E.CEP);
  Texto(No, "cidade", 30, 1, E.xMunicipio);
  Texto(No, "complemento", 30, 0, E.Complemento);
  Texto(No, "logradouro", 50, 1, E.Endereco);
  Texto(No, "numero", 10, 1, E.Numero);
  Texto(No, "pais", 9, 1, E.xPais);
  Texto(No, "uf", 2, 1, E.UF);
  return No;
}

TElementoXml TNFSeW_Giap::GeraDadosTomador() {
  const TDadosTomador& T = NFSe.Tomador;
  const TEndereco& E = T.Endereco;
  // Inside this method the name hides the writer's Documento tree. The digits are kept in a
  // variable because both documento and tipoDoc depend on them.
  const std::string Documento = SomenteDigitos(T.IdentificacaoTomador.CpfCnpj);
  TElementoXml No = CriaNo("dadosTomador");
  Texto(No, "bairro", 25, 1, E.Bairro);
  Texto(No, "cep", 9, 1, E.CEP);
  Texto(No, "cidade", 50, 1, E.xMunicipio);
  Texto(No, "complemento", 30, 0, E.Complemento);
  Texto(No, "documento", 14, 1, Documento);
  Texto(No, "email", 14, 1, T.Contato.Email);
  Texto(No, "ie", 14, 0, SomenteDigitos(T.IdentificacaoTomador.InscricaoEstadual));
  Texto(No, "logradouro", 50, 1, E.Endereco);
  Texto(No, "nomeTomador", 120, 1, T.RazaoSocial);
  Texto(No, "numero", 10, 1, E.Numero);
  Texto(No, "pais", 9, 1, E.xPais);
  // Eleven digits are a CPF and give "F"; any other length gives "J", which includes the fourteen
  // digits of a CNPJ and an empty document. "123.456.789-01" counts as eleven because the
  // punctuation is already gone.
  Texto(No, "tipoDoc", 1, 1, Documento.size() == 11 ? "F" : "J");
  Texto(No, "uf", 2, 1, E.UF);
  return No;
}

TElementoXml TNFSeW_Giap::GeraDetalheServico() {
  const TValores& V = NFSe.Servico.Valores;
  TElementoXml No = CriaNo("detalheServico");
  Decimal(No, "cofins", V.ValorCofins);
  Decimal(No, "csll", V.ValorCsll);
  Decimal(No, "deducaoMaterial", V.ValorDeducoes);
  Decimal(No, "descontoIncondicional", V.DescontoIncondicionado);
  Decimal(No, "inss", V.ValorInss);
  Decimal(No, "ir", V.ValorIr);
  // Withheld ISS is written as "1" and normal taxation as "0". Without a provider the value is
  // empty.
  Texto(No, "issRetido", 1, 1, Provider ? Provider->CodificaSituacaoTributaria(V.IssRetido) : "");
  // item takes its place in the alphabetical order that the fields of this group follow.
  No.Adiciona(GeraItem());
  Texto(No, "obs", 4000, 1, ComMarca(NFSe.OutrasInformacoes));
  Decimal(No, "pisPasep", V.ValorPis);
  return No;
}

TElementoXml TNFSeW_Giap::GeraItem() {
  const TDadosServico& S = NFSe.Servico;
  TElementoXml No = CriaNo("item");
  Decimal(No, "aliquota", S.Valores.Aliquota);
  Inteiro(No, "cnae", 8, 0, SomenteDigitos(S.CodigoCnae));
  // The list code is required and limited to four digits, so "14.01" goes out as "1401"; the CNAE
  // above may be left out.
  Inteiro(No, "codigo", 4, 1, SomenteDigitos(S.ItemListaServico));
  Texto(No, "descricao", 4000, 1, ComMarca(S.Discriminacao));
  Decimal(No, "valor", S.Valores.ValorServicos);
  return No;
}

// Reader.

bool TNFSeR_Giap::LeXml() {
  const TElementoXml Raiz = AbreDocumento();
  // Only the label depends on this test, since both kinds are read by LeNotaFiscal. The root
  // written by GeraXml is also notaFiscal, so a document generated here is labelled as a note too.
  tpXML = Arquivo.find("notaFiscal") != std::string::npos ? TTipoXmlNFSe::txmlNFSe
                                                           : TTipoXmlNFSe::txmlRPS;
  LeNotaFiscal(Raiz);
  return true;
}

void TNFSeR_Giap::LeNotaFiscal(TElementoXml Raiz) {
  // No later step of this reader changes the status. A cancellation is learned from the query, in
  // TrataRetornoConsultaNFSeporRps.
  NFSe.SituacaoNfse = TStatusNFSe::snNormal;
  LeDadosPrestador(Raiz.FilhoLocal("dadosPrestador"));
  // Must come after LeDadosPrestador, which reads Numero. It replaces the ID that the writer
  // derives from the RPS.
  NFSe.InfID.ID = SomenteDigitos(NFSe.Numero);
  LeDadosServico(Raiz.FilhoLocal("dadosServico"));
  LeDadosTomador(Raiz.FilhoLocal("dadosTomador"));
  LeDetalheServico(Raiz.FilhoLocal("detalheServico"));
}

void TNFSeR_Giap::LeDadosPrestador(TElementoXml No) {
  if (!No) return;
  NFSe.DataEmissao = DataDoFilho(No, "dataEmissao");
  // The layout has no separate period, so the date of issue serves as one.
  NFSe.Competencia = NFSe.DataEmissao;
  NFSe.Numero = TextoDoFilho(No, "numeroNota");
  NFSe.IdentificacaoRps.Numero = TextoDoFilho(No, "numeroRps");
  // numeroRps carries no series. Clearing it keeps a note that is read again from holding on to an
  // earlier one.
  NFSe.IdentificacaoRps.Serie.clear();
  NFSe.IdentificacaoRps.Tipo = TTipoRps::trRPS;
  NFSe.CodigoVerificacao = TextoDoFilho(No, "codigoVerificacao");
  NFSe.Link = TextoDoFilho(No, "link");
  NFSe.Prestador.IdentificacaoPrestador.InscricaoMunicipal = TextoDoFilho(No, "im");
}

void TNFSeR_Giap::LeDadosServico(TElementoXml No) {
  if (!No) return;
  TDadosPrestador& P = NFSe.Prestador;
  // The group brings neither name nor tax number, so both are emptied. The municipal registration
  // read by LeDadosPrestador is left alone.
  P.RazaoSocial.clear();
  P.IdentificacaoPrestador.CpfCnpj.clear();
  P.Endereco.Endereco = TextoDoFilho(No, "logradouro");
  P.Endereco.Numero = TextoDoFilho(No, "numero");
  P.Endereco.Bairro = TextoDoFilho(No, "bairro");
  P.Endereco.Complemento = TextoDoFilho(No, "complemento");
  P.Endereco.xMunicipio = TextoDoFilho(No, "cidade");
  P.Endereco.UF = TextoDoFilho(No, "uf");
  P.Endereco.CEP = TextoDoFilho(No, "cep");
  P.Endereco.xPais = TextoDoFilho(No, "pais");
}

void TNFSeR_Giap::LeDadosTomador(TElementoXml No) {
  if (!No) return;
  TDadosTomador& T = NFSe.Tomador;
  T.RazaoSocial = TextoDoFilho(No, "nomeTomador");
  // The fields cleared here and below have no element in the group; emptying them prevents data of
  // an earlier reading from remaining in the note.
  T.IdentificacaoTomador.InscricaoMunicipal.clear();
  T.IdentificacaoTomador.CpfCnpj = TextoDoFilho(No, "documento");
  T.IdentificacaoTomador.InscricaoEstadual = TextoDoFilho(No, "ie");
  T.Endereco.TipoLogradouro.clear();
  T.Endereco.Endereco = TextoDoFilho(No, "logradouro");
  T.Endereco.Numero = TextoDoFilho(No, "numero");
  T.Endereco.Complemento = TextoDoFilho(No, "complemento");
  T.Endereco.TipoBairro.clear();
  T.Endereco.Bairro = TextoDoFilho(No, "bairro");
  // Only the name of the city is read, so the code is set to "0".
  T.Endereco.CodigoMunicipio = "0";
  T.Endereco.xMunicipio = TextoDoFilho(No, "cidade");
  T.Endereco.UF = TextoDoFilho(No, "uf");
  T.Endereco.CEP = TextoDoFilho(No, "cep");
  T.Contato.Email = TextoDoFilho(No, "email");
  T.Contato.Telefone.clear();
}

void TNFSeR_Giap::LeDetalheServico(TElementoXml No) {
  if (!No) return;
  TValores& V = NFSe.Servico.Valores;
  V.Aliquota = DecimalDoFilho(No, "Aliquota", tcxDecimal3);
  V.ValorPis = DecimalDoFilho(No, "pisPasep");
  V.ValorCofins = DecimalDoFilho(No, "cofins");
  V.ValorInss = DecimalDoFilho(No, "inss");
  V.ValorIr = DecimalDoFilho(No, "ir");
  V.ValorCsll = DecimalDoFilho(No, "csll");
  V.ValorDeducoes = DecimalDoFilho(No, "deducaoMaterial");
  V.DescontoIncondicionado = DecimalDoFilho(No, "descontoIncondicional");
  bool Ok = false;
  // The provider converts the code; without one IssRetido keeps its value.
  if (Provider) V.IssRetido = Provider->DecodificaSituacaoTributaria(Ok, TextoDoFilho(No, "issRetido"));
  // Only the amounts of these taxes are read, not their rates.
  V.AliquotaPis = V.AliquotaCofins = V.AliquotaInss = V.AliquotaIr = V.AliquotaCsll = 0;
  // The total of the five amounts read above: 6.50, 30, 110, 15 and 10 give 171.50.
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
  NFSe.OutrasInformacoes = RestauraQuebras(TextoDoFilho(No, "obs"));
  // Has to run before the calculations below, because ValorServicos and the rate are found in the
  // item.
  LeItem(No.FilhoLocal("item"));
  // The rate is a percentage: services of 1000 at a rate of 5 give an ISS of 50.
  V.ValorIss = V.ValorServicos * V.Aliquota / 100;
  // With services of 1000, deductions of 100 and an unconditional discount of 50, the net value is
  // 850. The conditional discount and the withheld ISS aren't read in this class, so they count
  // with whatever the note already held.
  V.ValorLiquidoNfse = V.ValorServicos - (V.ValorDeducoes + V.DescontoCondicionado +
                                          V.DescontoIncondicionado + V.ValorIssRetido);
  V.BaseCalculo = V.ValorLiquidoNfse;
  // Deductions don't reduce the total: in the same example it is 950.
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
}

void TNFSeR_Giap::LeItem(TElementoXml No) {
  if (!No) return;
  TDadosServico& S = NFSe.Servico;
  S.CodigoCnae = TextoDoFilho(No, "cnae");
  S.ItemListaServico = TextoDoFilho(No, "codigo");
  S.Discriminacao = RestauraQuebras(TextoDoFilho(No, "descricao"));
  // Works on the Discriminacao stored in the note, so the text has to be assigned, with its line
  // breaks restored, before this call.
  LeItensDiscriminacao();
  S.Valores.Aliquota = DecimalDoFilho(No, "aliquota", tcxDecimal3);
  S.Valores.ValorServicos = DecimalDoFilho(No, "valor");
}

// Web service.

std::string TVEZuNFSeXWebserviceGiap::Envia(const std::string& Mensagem) {
  // The three operations all end here and differ only in the address given when the object was
  // created. Their first parameter is unnamed and not used. The message is kept before sending,
  // and it goes out without an envelope or an action.
  MensagemOriginal = Mensagem;
  return Executa("", Mensagem, {});
}

std::string TVEZuNFSeXWebserviceGiap::Recepcionar(const std::string&,
                                                  const std::string& Mensagem) {
  return Envia(Mensagem);
}

std::string TVEZuNFSeXWebserviceGiap::ConsultarNFSePorRps(const std::string&,
                                                          const std::string& Mensagem) {
  return Envia(Mensagem);
}

std::string TVEZuNFSeXWebserviceGiap::Cancelar(const std::string&, const std::string& Mensagem) {
  return Envia(Mensagem);
}

void TVEZuNFSeXWebserviceGiap::IncluiAutorizacao(std::vector<std::string>& Cabecalhos) {
  if (!FComponente.ProvedorSelecionado().PegaConfigGeral().UseAuthorizationHeader) return;
  // The static list holds where each part comes from, not the values, so it can be shared by all
  // requests. Authorization joins the municipal registration, a hyphen and the key: 123 and abc
  // give "123-abc". The second header carries the key alone.
  static const std::vector<TCabecalhoCredencial> Credenciais = {
      {"Authorization",
       {{"", TFonteCredencial::fcInscricaoMunicipal},
        {"", TFonteCredencial::fcLiteral, "-"},
        {"", TFonteCredencial::fcWSChaveAutoriz}}},
      {"postman-token", {{"", TFonteCredencial::fcWSChaveAutoriz}}}};
  CabecalhosCredenciais(Credenciais, Cabecalhos);
}

std::string TVEZuNFSeXWebserviceGiap::AjustaXmlRetorno(const std::string& Retorno) {
  // The order matters. An answer in plain text is first given the notaFiscal and messages
  // structure that LeMensagensRetorno looks for. Entities are decoded before the cleaning of tags,
  // and ampersands are escaped at the end, since decoding may have left bare ones that would make
  // the XML invalid.
  static const TAjusteRetorno Passos = {
      PassoRetornoTextoModelo(
          {{"nfeReposta", "notaFiscal", "messages"}, {"code", "message", "Correcao"}, "message"}),
      PassoDecodificaEntidadesHtml(),
      PassoRemoveDeclaracaoXml(),
      PassoRemoveEspacosEntreTags(),
      PassoLimpaQuebrasDeLinha(),
      PassoEscapaEComercial()};
  // The last argument returns its text unchanged, so this call adds no adjustment beyond the steps
  // listed.
  return AplicaAjusteRetorno(Passos, Retorno, [](const std::string& Texto) { return Texto; });
}

// Provider.

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderGiap::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_Giap>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderGiap::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_Giap>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderGiap::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  // Environment code 2 is homologation. The flag accompanies the address of the requested
  // operation, which is fixed for the life of the object created here.
  const bool Homologacao = Componente().Configuracoes().WebServices().AmbienteCodigo() == 2;
  return std::make_unique<TVEZuNFSeXWebserviceGiap>(
      Componente(), "application/xml", "POST",
      ExigeUrlServico(PegaUrlServico(Servico), Homologacao), Servico);
}

// A value other than these two has no code and becomes empty text.
std::string TVEZuNFSeProviderGiap::CodificaSituacaoTributaria(TnfseSituacaoTributaria Valor) {
  switch (Valor) {
    case TnfseSituacaoTributaria::stRetencao: return "1";
    case TnfseSituacaoTributaria::stNormal: return "0";
    default: return "";
  }
}

TnfseSituacaoTributaria TVEZuNFSeProviderGiap::DecodificaSituacaoTributaria(
    bool& Ok, const std::string& Codigo) {
  // An unknown or empty code still returns stNormal, so only Ok separates it from a real "0": for
  // "2", Ok is false.
  Ok = Codigo == "0" || Codigo == "1";
  return Codigo == "1" ? TnfseSituacaoTributaria::stRetencao : TnfseSituacaoTributaria::stNormal;
}

// The digit at the start of each text has to match the code given by CodificaSituacaoTributaria.
std::string TVEZuNFSeProviderGiap::DescreveSituacaoTributaria(TnfseSituacaoTributaria Valor) {
  switch (Valor) {
    case TnfseSituacaoTributaria::stRetencao: return "1 - Sim";
    case TnfseSituacaoTributaria::stNormal: return "0 - Não";
    default: return "";
  }
}

void TVEZuNFSeProviderGiap::LeMensagensRetorno(TElementoXml Raiz,
                                               TNFSeWebserviceResponse& Resposta) {
  // The messages are looked for under the notaFiscal child, not under the root.
  LeMensagensPorRegra(*PerfilGiap().LeituraMensagens, Raiz.FilhoLocal("notaFiscal"), Resposta);
}

std::optional<TArvoreXml> TVEZuNFSeProviderGiap::LeRetorno(TNFSeWebserviceResponse& Resposta) {
  Resposta.Sucesso = false;
  // Qualified with the namespace to reach the free function; the bare name would call this method
  // again without end.
  std::optional<TArvoreXml> Doc = NFSe::LeRetorno(Resposta);
  if (!Doc) return Doc;
  LeMensagensRetorno(Doc->Raiz(), Resposta);
  // Decided by the errors alone, once the messages have been read. It was set to false at the
  // start so that a return without a document counts as a failure.
  Resposta.Sucesso = Resposta.Erros.Count() == 0;
  return Doc;
}

void TVEZuNFSeProviderGiap::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                              TNFSeParamsResponse& Params) {
  // Only the nfe element is added: the request has neither a batch number nor a separate
  // identification of the issuer.
  Resposta.XmlEnvio = TMensagemXml().Abre("", "nfe").Pronto(Params.Xml).Fecha("", "nfe").Xml();
}

void TVEZuNFSeProviderGiap::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    // Stops as soon as the messages include an error; those errors are already in the response.
    if (!Doc || !Resposta.Sucesso) return;
    const std::vector<TElementoXml> Notas = Doc->Raiz().Filhos("notaFiscal");
    if (Notas.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      Resposta.Sucesso = false;
      return;
    }
    for (const TElementoXml& No : Notas) {
      Resposta.NumeroNota = TextoDoFilho(No, "numeroNota");
      Resposta.CodigoVerificacao = TextoDoFilho(No, "codigoVerificacao");
      Resposta.Situacao = TextoDoFilho(No, "statusEmissao");
      Resposta.Link = SemEntidadeEComercial(TextoDoFilho(No, "link"));
      Resposta.NumeroRps = TextoDoFilho(No, "numeroRps");
      // The fields of the response are overwritten by each note and end up with the last one,
      // while the summary gains one item per note and keeps them all.
      TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
      Resumo.NumeroNota = Resposta.NumeroNota;
      Resumo.CodigoVerificacao = Resposta.CodigoVerificacao;
      Resumo.NumeroRps = Resposta.NumeroRps;
      Resumo.Situacao = Resposta.Situacao;
      Resumo.Link = Resposta.Link;

      TNotaFiscal& Nota = CarregaNotaXml(
          Componente().NotasFiscais().BuscaPorNumeroRps(Resposta.NumeroRps), Resposta.XmlEnvio);
      // The note is loaded from the XML that was sent, so what the service assigned has to be
      // filled in from the answer.
      Nota.NFSe.Numero = Resposta.NumeroNota;
      Nota.NFSe.CodigoVerificacao = Resposta.CodigoVerificacao;
      Nota.NFSe.Link = Resposta.Link;
      Nota.NFSe.IdentificacaoRps.Numero = Resposta.NumeroRps;
      // Generating and reading again brings the note's XML and its fields into agreement, now with
      // the number, code and link. It must happen after the assignments above and before saving.
      Nota.LeXml(Nota.GeraXml());
      SalvaArquivoNFSe(Nota);
    }
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderGiap::PreparaConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& Resposta) {
  // The query identifies the note by its verification code together with the issuer's
  // registration, not by the RPS number, so without that code no request is built.
  if (Resposta.CodigoVerificacao.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemCodigoVerificacao);
    return;
  }
  Resposta.XmlEnvio =
      TMensagemXml()
          .Abre("", "consulta")
          .Campo("", "inscricaoMunicipal",
                 SomenteDigitos(Componente().Configuracoes().Geral().Emitente.InscMun))
          .Campo("", "codigoVerificacao", Resposta.CodigoVerificacao)
          .Fecha("", "consulta")
          .Xml();
}

void TVEZuNFSeProviderGiap::TrataRetornoConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    // Cleared first so that a response used before doesn't keep an old cancellation; only the
    // cancelled case below fills them again.
    Resposta.Cancelamento().DataHora = 0;
    Resposta.Situacao.clear();
    Resposta.CodigoVerificacao = TextoDoFilho(Raiz, "codigoVerificacao");
    // Three outcomes are possible: "Sim" is authorized, "Cancelada" is cancelled with its date,
    // and any other text, even none, is reported as not found.
    const std::string Existe = TextoDoFilho(Raiz, "notaExiste");
    if (Existe == "Sim") {
      Resposta.DescSituacao = "Nota Autorizada";
    } else if (Existe == "Cancelada") {
      Resposta.DescSituacao = SituacaoNotaCancelada;
      Resposta.Cancelamento().DataHora = DataDoFilho(Raiz, "dataCancelamento");
      Resposta.Situacao = SituacaoNotaCancelada;
    } else {
      Resposta.DescSituacao = "Nota não Encontrada";
    }
    Resposta.NumeroNota = TextoDoFilho(Raiz, "numeroNota");
    Resposta.Link = TextoDoFilho(Raiz, "wsLink");
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderGiap::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Info = Resposta.InfCancelamento();
  // The reason is checked before the number and each check returns, so when both are missing only
  // the missing reason is reported.
  if (Info.CodigoCancelamento.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemCodigoCancelamento);
    return;
  }
  if (Info.NumeroNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  // The cancellation uses the same nfe envelope as the emission, with cancelaNota in place of the
  // note.
  Resposta.XmlEnvio = TMensagemXml()
                          .Abre("", "nfe")
                          .Abre("", "cancelaNota")
                          .Campo("", "codigoMotivo", Info.CodigoCancelamento)
                          .Campo("", "numeroNota", Info.NumeroNFSe)
                          .Fecha("", "cancelaNota")
                          .Fecha("", "nfe")
                          .Xml();
}

void TVEZuNFSeProviderGiap::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    Resposta.NumeroLote = TextoDoFilho(Raiz, "NumeroLote");
    // The proof of a cancellation is a notaFiscal in the answer. Without it the cancellation is
    // treated as unconfirmed, even if no error message came.
    if (!Raiz.FilhoLocal("notaFiscal")) CancelamentoNaoConfirmado(Resposta, TMensagemNFSe::msgNenhumaNFSe);
  } catch (const std::exception& E) {
    // An exception while reading is recorded in the response and does not reach the caller.
    ErroLeitura(Resposta, E);
  }
}

}  // namespace NFSe
