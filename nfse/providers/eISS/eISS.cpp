/*
 * Writes service invoices as JSON, sends them to a REST service as one Base64-encoded batch and
 * reads the answers. A token request goes out without an Authorization header; its answer, when it
 * is not a JSON object, is itself the token, and other requests carry a bearer token. Preparing
 * either message also fills Requisicao with path, method and MIME type, which CriaServicoWeb then
 * reads, so the preparation must run before the web service is created. Both answer handlers share
 * one rule: success means that the response's error list is empty.
 */
#include "nfse/providers/eISS/eISS.h"

#include <exception>

#include "nfse/core/AjusteRetorno.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/BlocoCredenciais.h"
#include "nfse/core/JsonNFSe.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/Codificacao.h"
#include "platform/base/DataHora.h"
#include "platform/base/TextoLivre.h"
#include "platform/crypto/Base64.h"

namespace NFSe {

namespace {

using json = nlohmann::json;

constexpr const char* Asteriscos = "********";

// An empty text counts as blank too, since the search then finds nothing.
bool Vazio(const std::string& Texto) {
  return Texto.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Tells a JSON object from a bare text by the first byte alone, so a blank before the "{" makes
// this false.
bool ComecaComChave(const std::string& Texto) { return !Texto.empty() && Texto.front() == '{'; }

std::string SemAcentos(const std::string& Texto) { return RetiraAcentos(Texto); }

TPerfilProvedor MontaPerfil() {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.UseCertificateHTTP = false;
  G.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  G.ConsultaNFSe = false;
  G.FormatoArqEnvio = G.FormatoArqRetorno = G.FormatoArqEnvioSoap = G.FormatoArqRetornoSoap =
      G.FormatoArqRps = G.FormatoArqNFSe = TFormatoArq::tfaJson;
  TVEZuNFSeXAutenticacao A;
  A.RequerCertificado = false;
  A.RequerChaveAcesso = true;
  G.Autenticacao = A;
  TVEZuNFSeXServicosDispobilizados S;
  // With ConsultaNFSe off above, sending a batch and getting a token are the two services this
  // profile turns on.
  S.EnviarLoteAssincrono = S.GerarToken = true;
  G.ServicosDisponibilizados = S;
  P.Schemas.Validar = false;
  return P;
}

}  // namespace

const TPerfilProvedor& PerfileISS() {
  // Built on the first call and shared afterwards; callers hold a reference to this one object.
  static const TPerfilProvedor Perfil = MontaPerfil();
  return Perfil;
}

// Writer.

bool TNFSeW_eISS::GeraXml() {
  return GravaDocumentoJson(*this, "NotaFiscal", [this] { return GeraJsonNotaFiscal(); });
}

// An ordered_json keeps its keys in the order of insertion, so the order of these assignments is
// the order of the fields in the document.
TNFSeW_eISS::ojson TNFSeW_eISS::GeraJsonNotaFiscal() {
  const TNFSe& N = NFSe;
  const TValores& V = N.Servico.Valores;
  // A zero date means no date: month and year go out as 0 and the due date as an empty text, and
  // the parts decoded below are not used.
  const bool ComData = N.DataEmissao != 0;
  const TDataDecomposta Dia = DecodeDate(N.DataEmissao);
  ojson O;
  O["MesPrestacao"] = ComData ? Dia.Mes : 0;
  O["AnoPrestacao"] = ComData ? Dia.Ano : 0;
  O["CodigoServico"] = SemAcentos(N.Servico.ItemListaServico);
  O["CodigoIbgeMunicipioPrestacao"] = InteiroDoTexto(N.Prestador.Endereco.CodigoMunicipio);
  O["Vencimento"] = ComData ? FormatDateTime("dd/mm/yyyy", N.DataEmissao) : std::string();
  O["ForaDoMunicipio"] = N.Prestador.Endereco.CodigoMunicipio != N.Tomador.Endereco.CodigoMunicipio;
  O["Valor"] = ValorJson(V.ValorServicos, 2);
  O["ValorDeducao"] = ValorJson(V.ValorDeducoes, 2);
  O["ValorDescontoCondicional"] = ValorJson(V.DescontoCondicionado, 2);
  O["ValorDescontoIncondicional"] = ValorJson(V.DescontoIncondicionado, 2);
  O["ValorPis"] = ValorJson(V.ValorPis, 2);
  O["ValorCofins"] = ValorJson(V.ValorCofins, 2);
  O["ValorIrrf"] = ValorJson(V.ValorIr, 2);
  O["ValorInss"] = ValorJson(V.ValorInss, 2);
  O["ValorCsll"] = ValorJson(V.ValorCsll, 2);
  O["ValorOutrasRetencoes"] = ValorJson(V.OutrasRetencoes, 2);
  O["Aliquota"] = ValorJson(V.Aliquota, 4);
  // A writer made without a provider has nobody to ask for the code and writes an empty text.
  O["Tributacao"] = Provider ? Provider->CodificaTributacao(N.Servico.Tributacao) : std::string();
  O["PercentualIbpt"] = 0;
  O["Observacoes"] = SemAcentos(N.OutrasInformacoes);
  O["PaisPrestacao"] = N.Servico.CodigoPais;
  O["CodigoArt"] = SemAcentos(N.ConstrucaoCivil.Art);
  O["MatriculaCei"] = SemAcentos(N.ConstrucaoCivil.CodigoCEI);
  O["Correlacao"] = SemAcentos(N.IdentificacaoRps.Numero);
  O["Tomador"] = GeraTomador();
  O["TomadorPais"] = SemAcentos(N.Tomador.Endereco.xPais);
  O["Itens"] = GeraItens();
  return O;
}

TNFSeW_eISS::ojson TNFSeW_eISS::GeraTomador() {
  const TDadosTomador& T = NFSe.Tomador;
  ojson O;
  O["Ccm"] = SemAcentos(T.IdentificacaoTomador.InscricaoMunicipal);
  O["Documento"] = GeraDocumento();
  O["Nome"] = SemAcentos(T.RazaoSocial);
  O["RgIe"] = SemAcentos(T.IdentificacaoTomador.InscricaoEstadual);
  O["Telefone"] = SemAcentos(T.Contato.Telefone);
  O["Email"] = SemAcentos(T.Contato.Email);
  O["Endereco"] = GeraEndereco();
  return O;
}

TNFSeW_eISS::ojson TNFSeW_eISS::GeraDocumento() {
  const TIdentificacao& Id = NFSe.Tomador.IdentificacaoTomador;
  ojson O;
  // A natural person gives "1" and a legal person abroad "3"; every other value of the type falls
  // to "2".
  O["Tipo"] = Id.Tipo == TTipoPessoa::tpPF ? "1" : Id.Tipo == TTipoPessoa::tpPJforaPais ? "3" : "2";
  O["Valor"] = SemAcentos(Id.CpfCnpj);
  return O;
}

TNFSeW_eISS::ojson TNFSeW_eISS::GeraEndereco() {
  const TEndereco& E = NFSe.Tomador.Endereco;
  ojson O;
  O["Logradouro"] = SemAcentos(E.Endereco);
  O["Numero"] = SemAcentos(E.Numero);
  O["Complemento"] = SemAcentos(E.Complemento);
  O["Bairro"] = SemAcentos(E.Bairro);
  // Goes out as a number, so leading zeros of the postal code are not kept.
  O["Cep"] = InteiroDoTexto(E.CEP);
  O["Cidade"] = SemAcentos(E.xMunicipio);
  O["Estado"] = SemAcentos(E.UF);
  O["Pais"] = SemAcentos(E.xPais);
  return O;
}

TNFSeW_eISS::ojson TNFSeW_eISS::GeraItens() {
  // Made an array explicitly: a default ojson is null, and an invoice without items must still
  // give [] rather than null.
  ojson Lista = ojson::array();
  const TItemServicoCollection& Itens = NFSe.Servico.ItemServico;
  for (size_t I = 0; I < Itens.Count(); ++I) {
    const TItemServicoCollectionItem& Item = Itens.PegaItem(I);
    ojson O;
    O["Quantidade"] = ValorJson(Item.Quantidade, 4);
    O["ValorUnitario"] = ValorJson(Item.ValorUnitario, 4);
    O["Descricao"] = SemAcentos(Item.Descricao);
    Lista.push_back(std::move(O));
  }
  return Lista;
}

// Web service.

std::string TVEZuNFSeXWebserviceeISS::Envia(const std::string& Mensagem) {
  MensagemOriginal = Mensagem;
  return Executa("", Mensagem, {});
}

std::string TVEZuNFSeXWebserviceeISS::Recepcionar(const std::string&,
                                                  const std::string& Mensagem) {
  return Envia(Mensagem);
}

std::string TVEZuNFSeXWebserviceeISS::GerarToken(const std::string&,
                                                 const std::string& Mensagem) {
  return Envia(Mensagem);
}

void TVEZuNFSeXWebserviceeISS::IncluiAutorizacao(std::vector<std::string>& Cabecalhos) {
  // The token request is the one that obtains the credential, so it leaves here with none of the
  // headers below.
  if (Operacao == TOperacaoNFSe::opGerarToken) return;
  // The header's value is listed as two pieces, the literal with its trailing blank and then the
  // token; without that blank the scheme and the token would run together.
  static const std::vector<TCabecalhoCredencial> Credenciais = {
      {"Authorization", {{"", TFonteCredencial::fcLiteral, "Bearer "},
                         {"", TFonteCredencial::fcToken}}}};
  CabecalhosCredenciais(Credenciais, Cabecalhos);
  Cabecalhos.push_back("Connection: keep-alive");
  Cabecalhos.push_back("Accept: */*");
}

std::string TVEZuNFSeXWebserviceeISS::AjustaXmlRetorno(const std::string& Retorno) {
  static const TAjusteRetorno Passos = {PassoRemoveDeclaracaoXml(false),
                                        PassoLimpaQuebrasDeLinha(), PassoReparaFechoJson()};
  // The function handed over returns its text unchanged, so the listed steps are the whole
  // adjustment.
  return AplicaAjusteRetorno(Passos, Retorno, [](const std::string& Texto) { return Texto; });
}

// Gives the text to save in place of an answer. In a token operation an answer not starting with
// "{" is the token itself, so the whole of it is replaced by asterisks; an object, which may carry
// an error message, and an empty answer are kept for diagnosis. Answers of other operations pass
// unchanged.
std::string TVEZuNFSeXWebserviceeISS::SemToken(const std::string& Retorno) const {
  if (Operacao != TOperacaoNFSe::opGerarToken || ComecaComChave(Retorno) || Retorno.empty())
    return Retorno;
  return Asteriscos;
}

// Both save methods must go through SemToken, or the token would be written out by the one that
// does not. Just the saved copy is masked; the answer the provider reads stays whole.
void TVEZuNFSeXWebserviceeISS::SalvaRetornoSoap(const std::string& Retorno) {
  TVEZuNFSeXWebserviceRest::SalvaRetornoSoap(SemToken(Retorno));
}

void TVEZuNFSeXWebserviceeISS::SalvaRetorno(const std::string& Retorno) {
  TVEZuNFSeXWebserviceRest::SalvaRetorno(SemToken(Retorno));
}

// Provider.

std::unique_ptr<TNFSeWClass> TVEZuNFSeProvidereISS::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_eISS>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProvidereISS::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_eISS>(NFSe, this);
}

// Reads the path, method and MIME type that GeraMsgDadosEmite or PreparaGeraToken left in
// Requisicao; called before them, it would build the service from the previous request's values.
std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProvidereISS::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  // Every request goes under the reception service's address.
  const int Ambiente = Componente().Configuracoes().WebServices().AmbienteCodigo();
  return std::make_unique<TVEZuNFSeXWebserviceeISS>(
      Componente(), Requisicao.MimeType, Requisicao.MetodoRequisicao,
      Requisicao.Url(PegaUrlServico(TOperacaoNFSe::opRecepcionar), Ambiente), Servico);
}

void TVEZuNFSeProvidereISS::LeMensagem(const std::string& Retorno,
                                       TNFSeWebserviceResponse& Resposta) {
  // Throws on malformed JSON; both callers run this inside a try block and turn the exception into
  // a reading error.
  const json Json = json::parse(Retorno);
  const auto Mensagem = Json.find("message");
  // A missing, non-text or empty message adds no error, and the caller then counts the answer as a
  // success.
  if (Mensagem != Json.end() && Mensagem->is_string() && !Mensagem->get<std::string>().empty())
    AdicionaErro(Resposta, TMensagemNFSe::msgErroProvedor, Mensagem->get<std::string>());
}

// Joins the documents into one object. Each arrives followed by a comma from TrocaRaizRps, so
// {A},{B}, becomes {"Notas":[{A},{B}]}.
void TVEZuNFSeProvidereISS::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                              TNFSeParamsResponse& Params) {
  std::string Lista = Params.Xml;
  // Drops the comma after the last document, which JSON does not allow. The test is needed because
  // pop_back on an empty string is undefined.
  if (!Lista.empty()) Lista.pop_back();
  const std::string Lote = TrocaQuebraDeLinha("{\"Notas\":[" + Lista + "]}", "");
  // The order matters: Base64 must encode the Windows-1252 bytes, since the character set can no
  // longer be changed once the text is encoded.
  Resposta.XmlEnvio = CodificaBase64(Utf8ParaWindows1252(Lote));
  Requisicao.Define("/Api/Importacao/NotaFiscal/Prestador", "POST");
  Requisicao.MimeType = "application/json";
}

void TVEZuNFSeProvidereISS::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  Resposta.Sucesso = false;
  if (Vazio(Resposta.XmlRetorno)) {
    AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
    return;
  }
  try {
    // Only an object is parsed; any other text that is not blank adds no error here.
    if (ComecaComChave(Resposta.XmlRetorno)) LeMensagem(Resposta.XmlRetorno, Resposta);
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
  Resposta.Sucesso = Resposta.Erros.Count() == 0;
}

void TVEZuNFSeProvidereISS::PreparaGeraToken(TNFSeGerarTokenResponse& Resposta) {
  const TConfiguracoesNFSe& Conf = Componente().Configuracoes();
  const TEmitenteConfNFSe& E = Conf.Geral().Emitente;
  // Written by the JSON writer, so a quote in a value cannot change the object.
  nlohmann::ordered_json Corpo;
  Corpo["AccessKey"] = E.WSChaveAcesso;
  Corpo["Documento"] = E.CNPJ;
  // Sent as JSON text, not as a number.
  Corpo["CodigoCidade"] = std::to_string(Conf.Geral().CodigoMunicipio());
  Resposta.XmlEnvio = Corpo.dump();
  Requisicao.Define("/Api/Integracao/Token", "POST");
  Requisicao.MimeType = "application/json";
}

void TVEZuNFSeProvidereISS::TrataRetornoGeraToken(TNFSeGerarTokenResponse& Resposta) {
  Resposta.Sucesso = false;
  if (Vazio(Resposta.XmlRetorno)) {
    AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
    return;
  }
  try {
    // A bare text is stored whole as the token. An object never sets the token, and its message,
    // if it has one, becomes the error.
    if (!ComecaComChave(Resposta.XmlRetorno))
      Resposta.Token = Resposta.XmlRetorno;
    else
      LeMensagem(Resposta.XmlRetorno, Resposta);
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
  Resposta.Sucesso = Resposta.Erros.Count() == 0;
}

}  // namespace NFSe
