/*
 * Connects the component to the Siappa web service: it issues, queries and cancels notes and
 * obtains the access token. A profile built at start-up maps each operation to its remote task,
 * and the registry creates providers from it. For a call, the provider checks the inputs and
 * builds the request (for issuing, the writer has built it), the web service class wraps it in the
 * task's element, and the provider reads the reply through LeRetorno. Queried notes go on to the
 * component's note list and are parsed by the reader. Each request carries the user and password,
 * and those for notes also need a token obtained beforehand.
 */
#include "nfse/providers/Siappa/Siappa.h"

#include <cstdio>
#include <exception>
#include <variant>

#include "fiscal/core/DFeException.h"
#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/Relogio.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/tables/TextoXml.h"
#include "platform/base/DataHora.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

// Reaches the request through each profile row: Linha stores it and Envia declares it as the
// default namespace of the operation element.
const char* const NameSpaceSiappa = "issqnwebev3v2";

// True for an empty string as well as for one made of blanks, tabs and line breaks, since neither
// has a character outside the set.
bool EmBranco(const std::string& T) { return T.find_first_not_of(" \t\r\n") == std::string::npos; }

// Accepts an empty parent, so callers can chain lookups without testing each level. A missing tag
// and an empty one both give "", so the two cannot be told apart.
std::string Texto(TElementoXml Pai, const std::string& Nome) {
  const TElementoXml No = Pai ? Pai.FilhoLocal(Nome) : TElementoXml();
  return No ? Utf8::Apara(No.Texto()) : std::string();
}

// The tag's text is converted as a two-decimal amount; when the result holds no double, the value
// is 0.
double Decimal(TElementoXml Pai, const char* Nome) {
  const TValorCampoXml V = LeConteudoTipado(Nome, Texto(Pai, Nome), tcxDecimal2);
  const double* D = std::get_if<double>(&V);
  return D ? *D : 0;
}

// "DD/MM/YYYY HH:NN:SS", or without the seconds; zero when it does not read.
TDateTime DataHora(const std::string& Valor) {
  int Dia = 0, Mes = 0, Ano = 0, Hora = 0, Minuto = 0, Segundo = 0;
  // sscanf returns how many numbers it stored. "05/03/2024 14:30" stores five and leaves Segundo
  // at 0; "05/03/2024" stores three and is refused by the test below.
  const int Lidos = std::sscanf(Valor.c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &Dia, &Mes, &Ano, &Hora,
                                &Minuto, &Segundo);
  if (Lidos < 5) return 0;
  try {
    // Date and time are added into one value. If either encoder rejects its numbers with an
    // exception, the caller gets zero, as for unreadable text.
    return EncodeDate(Ano, Mes, Dia) + EncodeTime(Hora, Minuto, Segundo, 0);
  } catch (const std::exception&) {
    return 0;
  }
}

// Pads to two digits: 3 gives "03" and 12 gives "12". PedidoDaNota uses it for the month.
std::string Dois(int N) {
  char B[8];
  std::snprintf(B, sizeof B, "%02d", N);
  return B;
}

// Builds one profile row from the task name. "ws_gera_token" gives the request element
// "ws_gera_token.Execute" and the reply tag "ws_gera_token.ExecuteResponse"; TrataRetornoGeraToken
// looks for that last name literally, so the two must change together.
TPerfilServicoWeb Linha(TOperacaoNFSe Operacao, const std::string& Tarefa) {
  TPerfilServicoWeb L;
  L.Operacao = Operacao;
  L.ElementoOperacao = Tarefa + ".Execute";
  L.NamespaceOperacao = NameSpaceSiappa;
  L.TagsRetorno = {Tarefa + ".ExecuteResponse"};
  return L;
}

// The services switched on here and the rows in ServicosWeb must agree: CriaServicoWeb throws for
// an operation that has no row.
TPerfilProvedor MontaPerfil() {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.ModoEnvio = TModoEnvioNFSe::envLoteSincrono;
  // The line breaks of the texts stay in the RPS, to be sent as "&#10;".
  G.QuebradeLinha = "\n";
  TVEZuNFSeXAutenticacao A;
  A.RequerLogin = true;
  A.RequerChaveAutorizacao = true;
  G.Autenticacao = A;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteSincrono = S.ConsultarNfse = S.CancelarNfse = S.GerarToken = true;
  G.ServicosDisponibilizados = S;
  // Turns off schema validation for this provider's messages.
  P.Schemas.Validar = false;
  using enum TOperacaoNFSe;
  P.ServicosWeb = {Linha(opRecepcionarSincrono, "ws_gera_nfse_token"),
                   Linha(opConsultarNFSe, "ws_consulta_nfse_token"),
                   Linha(opCancelarNFSe, "ws_cancela_nfse_token"),
                   Linha(opGerarToken, "ws_gera_token")};
  return P;
}

}  // namespace

// Lives at namespace scope because RegistraSiappa hands its address to the factory; the pointer
// has to stay valid for as long as providers are created and used.
const TPerfilProvedor PerfilSiappa = MontaPerfil();

void RegistraSiappa(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proSiappa, FabricaDe<TVEZuNFSeProviderSiappa>(&PerfilSiappa));
}

// Writer.

bool TNFSeW_Siappa::GeraXml() {
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  Opcoes.DecimalChar = '.';
  if (Provider) Opcoes.QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  // Alerts and document start fresh, so a second run of the writer does not carry over results of
  // the first.
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  NFSe.InfID.ID = NFSe.IdentificacaoRps.Numero;
  TElementoXml Raiz = CriaNo("Sdt_ws_001_in_gera_nfse_token");
  Documento.DefineRaiz(Raiz);
  // Adds the common prefix, so "tom_nat" becomes "ws_001_in_tom_nat". AdicionaNo can return an
  // empty element, in which case nothing is attached to the root.
  const auto No = [&](TipoCampoXml Tipo, const char* Nome, int Min, int Max, int Ocorrencias,
                      const TValorCampoXml& Valor) {
    if (TElementoXml E = AdicionaNo(Tipo, "", std::string("ws_001_in_") + Nome, Min, Max,
                                    Ocorrencias, Valor))
      Raiz.Adiciona(E);
  };
  // Shorthand for text fields. The occurrence count defaults to 1; the e-mail below passes 0 to
  // mark itself optional.
  const auto Texto = [&](const char* Nome, int Min, int Max, const std::string& Valor,
                         int Ocorrencias = 1) { No(tcxTexto, Nome, Min, Max, Ocorrencias, Valor); };

  const TNFSe& N = NFSe;
  const TEndereco& E = N.Tomador.Endereco;
  // Reduced to digits because the length decides the person type below, and punctuation would
  // distort it.
  const std::string Tomador = SomenteDigitos(N.Tomador.IdentificacaoTomador.CpfCnpj);
  // Drives two fields that must stay consistent. With customer and provider in the same
  // municipality the note says "S" and passes a rate of 0; with different ones it says "N" and
  // passes the note's rate, such as 3.00.
  const bool Local = E.CodigoMunicipio == N.Prestador.Endereco.CodigoMunicipio;
  // The credentials are part of the note's own XML, so Usuario, Senha and ChaveAutoriz must be set
  // before GeraXml runs. GeraMsgDadosEmite adds none later.
  Texto("prest_insc_seq", 1, 8, Usuario);
  Texto("prest_cnpj", 14, 14, SomenteDigitos(N.Prestador.IdentificacaoPrestador.CpfCnpj));
  Texto("prest_ws_senha", 1, 20, Senha);
  Texto("prest_ws_token", 1, 20, ChaveAutoriz);
  // A CPF has 11 digits and a CNPJ 14, so the length is enough to choose. An empty document also
  // falls on the "F" side.
  Texto("tom_nat", 1, 1, Tomador.size() <= 11 ? "F" : "J");
  Texto("tom_cpf_cnpj", 11, 14, Tomador);
  Texto("tom_nome_rso", 1, 50, N.Tomador.RazaoSocial);
  Texto("tom_end_log_tip", 1, 3, E.TipoLogradouro);
  Texto("tom_end_log_des", 1, 50, E.Endereco);
  Texto("tom_end_nro", 1, 5, E.Numero);
  Texto("tom_end_compl", 1, 20, E.Complemento);
  Texto("tom_end_bairro", 1, 20, E.Bairro);
  Texto("tom_end_cidade", 1, 50, E.xMunicipio);
  Texto("tom_end_uf", 2, 2, E.UF);
  Texto("tom_end_cep", 8, 8, E.CEP);
  Texto("tom_e_mail", 1, 100, N.Tomador.Contato.Email, 0);
  Texto("nfse_cod_atividade", 1, 4, N.Servico.ItemListaServico);
  // The field is declared with at least one character, so blank remarks are replaced by a fixed
  // text pointing to the detailed description.
  Texto("nfse_desc_resumida", 1, 100,
        EmBranco(N.OutrasInformacoes) ? "VIDE DESCRICAO DETALHADA" : N.OutrasInformacoes);
  Texto("nfse_desc_detalhada", 1, 1000, N.Servico.Discriminacao);
  No(tcxDecimal2, "nfse_valor_bruto", 1, 18, 1, N.Servico.Valores.ValorServicos);
  No(tcxDecimal2, "nfse_valor_deducoes", 1, 18, 0, N.Servico.Valores.ValorDeducoes);
  Texto("nfse_local_retencao", 1, 1, Local ? "S" : "N");
  No(tcxDecimal2, "nfse_aliquota_aplicada", 1, 8, 0, Local ? 0.0 : N.Servico.Valores.Aliquota);
  Texto("nfse_opcao_envio_e_mail", 1, 1, EmBranco(N.Tomador.Contato.Email) ? "N" : "S");
  // Same rule as CodigoExecucao in the provider. Change both together, or issuing would run under
  // a different option than query, cancellation and token requests.
  Texto("opcao_execucao", 1, 1, Ambiente == 1 ? "T" : "D");
  return true;
}

// Reader.

bool TNFSeR_Siappa::LeXml() {
  if (Provider) QuebradeLinha = Provider->PegaConfigGeral().QuebradeLinha;
  // Text made up of white space counts as not loaded and throws before the parser sees it.
  if (EmBranco(Arquivo)) throw EVEZuNFSeException(TextoArquivoXmlNaoCarregado);
  Documento = TArvoreXml::Le(Arquivo);
  const TElementoXml Raiz = Documento->Raiz();
  if (!Raiz) throw EVEZuNFSeException(TextoArquivoXmlVazio);
  // Searches the raw text, so the mark may sit at any depth. Without it the result is false, and
  // tpXML and the note stay as they were.
  if (Arquivo.find("NFS_E_XML") == std::string::npos) return false;
  tpXML = TTipoXmlNFSe::txmlNFSe;
  LeXmlNFSe(Raiz);
  return true;
}

// R is the note's Reg_NFS_E record. Each field is overwritten, so a tag missing from the record
// clears what the note held there.
void TNFSeR_Siappa::LeTomadorSiappa(TElementoXml R) {
  TNFSe& N = NFSe;
  N.Tomador.IdentificacaoTomador.CpfCnpj = Texto(R, "NFS_E_TOM_CPF_CNPJ");
  N.Tomador.RazaoSocial = Texto(R, "NFS_E_TOM_NOME_RSO");
  TEndereco& E = N.Tomador.Endereco;
  E.TipoLogradouro = Texto(R, "NFS_E_TOM_END_TLG");
  E.Endereco = Texto(R, "NFS_E_TOM_END_LOG");
  E.Numero = Texto(R, "NFS_E_TOM_END_NRO");
  E.Complemento = Texto(R, "NFS_E_TOM_END_COM");
  E.Bairro = Texto(R, "NFS_E_TOM_END_BAI");
  E.CEP = Texto(R, "NFS_E_TOM_END_CEP");
  E.xMunicipio = Texto(R, "NFS_E_TOM_END_CID");
  E.UF = Texto(R, "NFS_E_TOM_END_UF");
  E.xPais = Texto(R, "NFS_E_TOM_PAIS_NOM");
}

void TNFSeR_Siappa::LeXmlNFSe(TElementoXml Raiz) {
  // LocalizaLocal finds the section by name from the root, while FilhoLocal below takes a child of
  // the section found. Without a header nothing is filled in, yet LeXml still returns true.
  const TElementoXml Cabecalho = Raiz.LocalizaLocal("cabecalho");
  if (!Cabecalho) return;
  TNFSe& N = NFSe;
  N.Prestador.IdentificacaoPrestador.CpfCnpj = Texto(Cabecalho, "Cab_CNPJ");
  const TElementoXml Detalhes = Raiz.LocalizaLocal("Detalhes_NFS_e");
  const TElementoXml R = Detalhes ? Detalhes.FilhoLocal("Reg_NFS_E") : TElementoXml();
  // By this point the provider's CNPJ is already stored, so a document without the record leaves a
  // note with that field alone filled.
  if (!R) return;
  // Turns the configured mark into real line breaks: with "|" as the mark, "a|b" becomes "a", a
  // CRLF and "b". Under the profile's own "\n" the text stays unchanged. An empty mark is skipped,
  // as there would be nothing to search for.
  const auto Quebras = [this](std::string T) {
    if (!QuebradeLinha.empty() && QuebradeLinha != "\n") TrocaTodos(T, QuebradeLinha, "\r\n");
    return T;
  };
  N.DataEmissao = DataHora(Texto(R, "NFS_E_DATA_HORA_CAD"));
  N.Competencia = N.DataEmissao;
  N.Numero = Texto(R, "NFS_E_NRO");
  N.SeriePrestacao = Texto(R, "NFS_E_SERIE");
  N.CodigoVerificacao = Texto(R, "NFS_E_COD_VALIDACAO");
  // Only "C" means cancelled; another status, or none, makes the note normal.
  N.SituacaoNfse =
      Texto(R, "NFS_E_STATUS") == "C" ? TStatusNFSe::snCancelado : TStatusNFSe::snNormal;
  LeTomadorSiappa(R);
  N.Servico.Discriminacao = Quebras(Texto(R, "NFS_E_DES_DET"));
  LeItensDiscriminacao();
  TValores& V = N.Servico.Valores;
  V.ValorServicos = Decimal(R, "NFS_E_VLR_BRUTO");
  V.ValorIss = Decimal(R, "NFS_E_VLR_ISSQN");
  V.BaseCalculo = Decimal(R, "NFS_E_VLR_BASE_CALC");
  V.Aliquota = Decimal(R, "NFS_E_ALQ_APL");
  // Net and total are derived, so the gross value must be read first. This reader sets neither
  // discount, so the total subtracts whatever the note already holds: a gross of 100.00 with both
  // at zero gives 100.00.
  V.ValorLiquidoNfse = V.ValorServicos;
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
  N.OutrasInformacoes = Quebras(Texto(R, "NFS_E_DES_RES"));
  MontaLinkNFSe();
}

// Web service.

TVEZuNFSeXWebserviceSiappa::TVEZuNFSeXWebserviceSiappa(TVEZuNFSeX& Componente,
                                                       const TPerfilServicoWeb& Linha,
                                                       std::string URL)
    : TVEZuNFSeXWebserviceSoap11(Componente, Linha.ContentType, Linha.MetodoHttp, std::move(URL),
                                 Linha.Operacao),
      FLinha(Linha) {}

// Shared by the four operations. The message goes in as ready XML, without escaping, inside the
// element named by the profile row; a token request thus travels within "ws_gera_token.Execute".
// MensagemOriginal keeps the message as it was before wrapping.
std::string TVEZuNFSeXWebserviceSiappa::Envia(const std::string& Mensagem) {
  MensagemOriginal = Mensagem;
  const std::string& Elemento = FLinha.ElementoOperacao;
  return Executa("",
                 TMensagemXml()
                     .Abre("", Elemento, DeclaracaoNamespacePadrao(FLinha.NamespaceOperacao))
                     .Pronto(Mensagem)
                     .Fecha("", Elemento)
                     .Xml(),
                 FLinha.TagsRetorno);
}

// The operations differ by their profile row alone, which the constructor received, so each method
// just forwards to Envia. The first parameter stays unnamed because it is not used.
#define OPERACAO_SIAPPA(Nome)                                                              \
  std::string TVEZuNFSeXWebserviceSiappa::Nome(const std::string&, const std::string& Mensagem) { \
    return Envia(Mensagem);                                                                \
  }
OPERACAO_SIAPPA(RecepcionarSincrono)
OPERACAO_SIAPPA(ConsultarNFSe)
OPERACAO_SIAPPA(Cancelar)
OPERACAO_SIAPPA(GerarToken)
#undef OPERACAO_SIAPPA

std::string TVEZuNFSeXWebserviceSiappa::AjustaXmlRetorno(const std::string& Retorno) {
  // Works from the inside out: the base adjusts the reply first, then blanks between tags go, then
  // line breaks are cleaned up.
  return LimpaQuebrasDeLinha(
      RemoveEspacosEntreTags(TVEZuNFSeXWebserviceSoap11::AjustaXmlRetorno(Retorno)));
}

// Gives the text to be saved, with the token masked. It works on a copy, because
// TrataRetornoGeraToken still needs the real token from the reply. Replies of other operations
// pass through unchanged.
std::string TVEZuNFSeXWebserviceSiappa::SemToken(const std::string& Retorno) const {
  if (Operacao != TOperacaoNFSe::opGerarToken) return Retorno;
  std::string Texto = Retorno;
  const std::string Token = ExtraiConteudoTagNFSe(Retorno, "Ws_000_out_token", false, true);
  // Every occurrence is replaced, not just the one inside the tag. The blank test avoids replacing
  // an empty pattern, or plain spaces, all over the reply.
  if (!EmBranco(Token)) TrocaTodos(Texto, Token, "********");
  return Texto;
}

// Both save hooks must go through SemToken; if one were left out, the base would receive the token
// in clear.
void TVEZuNFSeXWebserviceSiappa::SalvaRetornoSoap(const std::string& Retorno) {
  TVEZuNFSeXWebserviceSoap11::SalvaRetornoSoap(SemToken(Retorno));
}

void TVEZuNFSeXWebserviceSiappa::SalvaRetorno(const std::string& Retorno) {
  TVEZuNFSeXWebserviceSoap11::SalvaRetorno(SemToken(Retorno));
}

// Provider.

std::string TVEZuNFSeProviderSiappa::TrataQuebraLinhaRps(const std::string& Texto,
                                                         const std::string&) {
  // The first step turns real breaks into "&#10;". The second repairs breaks whose ampersand was
  // escaped on the way, which would otherwise show up as literal text in place of a line break.
  // The second parameter is ignored.
  std::string R = TrocaQuebraDeLinha(Texto, "&#10;");
  TrocaTodos(R, "&amp;#10;", "&#10;");
  return R;
}

// The caller owns the writer, which receives a pointer to this provider and reads its
// configuration from it, so the provider has to outlive it. The same holds for the reader below.
std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderSiappa::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_Siappa>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderSiappa::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_Siappa>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderSiappa::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  // A missing profile and a missing row end the same way, in the "not implemented" exception,
  // before a URL is looked up.
  const TPerfilServicoWeb* Linha = Perfil() ? Perfil()->ServicoWeb(Servico) : nullptr;
  if (!Linha) throw EVEZuNFSeException(TextoServicoNaoImplementado);
  const std::string URL = ExigeUrlServico(PegaUrlServico(Servico), PegaConfigGeral().Ambiente == 1);
  return std::make_unique<TVEZuNFSeXWebserviceSiappa>(Componente(), *Linha, URL);
}

// Compares with 1 alone: any other value of Ambiente gives "D".
std::string TVEZuNFSeProviderSiappa::CodigoExecucao() {
  return PegaConfigGeral().Ambiente == 1 ? "T" : "D";
}

// Prefixo is used exactly as given, including its case: "ws_003" gives "ws_003_in_prest_cnpj",
// while the token task passes "Ws_000". ComToken is false for the token request, which is made to
// obtain that very value.
void TVEZuNFSeProviderSiappa::Credenciais(TMensagemXml& Xml, const std::string& Prefixo,
                                          bool ComToken) const {
  const TEmitenteConfNFSe& E = Componente().Configuracoes().Geral().Emitente;
  const std::string P = Prefixo + "_in_prest_";
  Xml.Campo("", P + "insc_seq", E.WSUser)
      .Campo("", P + "cnpj", CaracteresCpfCnpj(E.CNPJ))
      .Campo("", P + "ws_senha", E.WSSenha);
  if (ComToken) Xml.Campo("", P + "ws_token", E.WSChaveAutoriz);
}

// Shared by query and cancellation, which differ in prefix, root and the e-mail option. The date
// contributes year and month, not the day: 5 March 2024 is sent as "2024" and "03".
std::string TVEZuNFSeProviderSiappa::PedidoDaNota(const std::string& Prefixo, const char* Raiz,
                                                  TDateTime Data, const std::string& Numero,
                                                  const std::string& Atividade,
                                                  const std::string& Validacao, bool ComEmail) {
  const TDataDecomposta D = DecodeDate(Data);
  const std::string N = Prefixo + "_in_nfse_";
  TMensagemXml Xml;
  Xml.Abre("", Raiz);
  Credenciais(Xml, Prefixo, true);
  Xml.Campo("", N + "ano", std::to_string(D.Ano))
      .Campo("", N + "mes", Dois(D.Mes))
      .Campo("", N + "numero", Numero)
      .Campo("", N + "cod_especie", "10")
      .Campo("", N + "cod_atividade", Atividade)
      .Campo("", N + "cod_validacao", Validacao);
  if (ComEmail) Xml.Campo("", N + "opcao_envio_e_mail", "N");
  // The execution option closes the message, after the credentials and the note's fields, and the
  // root opened above is closed in the same chain.
  return Xml.Campo("", Prefixo + "_in_opcao_execucao", CodigoExecucao()).Fecha("", Raiz).Xml();
}

// Adds one error for each group that does not report success; LeRetorno then derives Sucesso from
// the number of errors.
void TVEZuNFSeProviderSiappa::LeMensagensRetorno(TElementoXml Raiz,
                                                 TNFSeWebserviceResponse& Resposta,
                                                 const std::string& Prefixo,
                                                 const std::string& Grupo) {
  for (const TElementoXml& Item : Raiz.Filhos(Grupo)) {
    std::string Situacao = Texto(Item, Prefixo + "_out_status_retorno");
    // Token replies are judged by their token when there is no status. Status "S", or no status
    // with token "ABC", counts as success and is skipped; "N", or neither value, becomes an error.
    if (Situacao.empty()) Situacao = Texto(Item, Prefixo + "_out_token");
    if (!Situacao.empty() && Situacao != "N") continue;
    TNFSeEventoCollectionItem& Erro = Resposta.Erros.AdicionaItem();
    Erro.Codigo = Texto(Item, Prefixo + "_out_codigo_retorno");
    Erro.Descricao = Texto(Item, Prefixo + "_out_msg_retorno");
  }
}

// Parses a reply and records its errors. An empty result means the problem has already been
// reported and the caller should just stop; a returned tree may still come with errors in
// Resposta.
std::optional<TArvoreXml> TVEZuNFSeProviderSiappa::LeRetorno(TNFSeWebserviceResponse& Resposta,
                                                             const std::string& Xml,
                                                             const std::string& Prefixo,
                                                             const std::string& Grupo) {
  // Tests Resposta.XmlRetorno and not Xml, because the token operation passes a wrapped copy that
  // is never blank, even when the reply is.
  if (EmBranco(Resposta.XmlRetorno)) {
    AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
    Resposta.Sucesso = false;
    return std::nullopt;
  }
  try {
    TArvoreXml Doc = TArvoreXml::Le(Xml);
    LeMensagensRetorno(Doc.Raiz(), Resposta, Prefixo, Grupo);
    // A provisional verdict based on the error count. The handlers for issuing, cancellation and
    // token replace it with a stricter test once they have found their group.
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    return Doc;
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
    return std::nullopt;
  }
}

// Checks what PedidoDaNota needs. FaltaData lets each operation name its own missing date, and
// zero counts as no date. On false the caller must return without building a request.
bool TVEZuNFSeProviderSiappa::ConfereEntradas(TNFSeWebserviceResponse& Resposta, TDateTime Data,
                                              TMensagemNFSe FaltaData, const std::string& Numero,
                                              const std::string& Servico, const std::string& Verificacao) {
  const TEmitenteConfNFSe& E = Componente().Configuracoes().Geral().Emitente;
  const struct {
    bool Falta;
    TMensagemNFSe Mensagem;
  } Entradas[] = {
      {Data == 0, FaltaData},
      {EmBranco(Numero), TMensagemNFSe::msgSemNumeroNFSe},
      {EmBranco(Servico), TMensagemNFSe::msgSemCodigoServico},
      {EmBranco(Verificacao), TMensagemNFSe::msgSemCodigoVerificacao},
      {EmBranco(E.WSUser), TMensagemNFSe::msgSemWSUser},
      {EmBranco(E.WSSenha), TMensagemNFSe::msgSemWSSenha},
  };
  // Stops at the first gap, so the table's order decides which message the user sees: with both
  // number and password missing, the number is reported.
  for (const auto& Entrada : Entradas)
    if (Entrada.Falta) {
      AdicionaErro(Resposta, Entrada.Mensagem);
      return false;
    }
  return true;
}

void TVEZuNFSeProviderSiappa::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                                TNFSeParamsResponse& Params) {
  // The writer's XML is already complete, with root and credentials, so it is sent without further
  // wrapping here.
  Resposta.XmlEnvio = Params.Xml;
}

void TVEZuNFSeProviderSiappa::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  const std::optional<TArvoreXml> Doc = LeRetorno(Resposta, Resposta.XmlRetorno, "ws_001",
                                                  "Sdt_ws_001_out_gera_nfse_token");
  if (!Doc) return;
  // The group is a child of the reply's root, the same level LeMensagensRetorno reads.
  const TElementoXml Saida = Doc->Raiz().FilhoLocal("Sdt_ws_001_out_gera_nfse_token");
  if (!Saida) return;
  // Success requires an explicit "S". A status such as "X" adds no error in LeMensagensRetorno but
  // still ends as a failure here.
  Resposta.Sucesso = Texto(Saida, "ws_001_out_status_retorno") == "S";
  Resposta.NumeroNota = Texto(Saida, "ws_001_out_nfse_numero");
  Resposta.Data = DataHora(Texto(Saida, "ws_001_out_nfse_data_hora"));
  Resposta.CodigoVerificacao = Texto(Saida, "ws_001_out_nfse_cod_validacao");
  Resposta.Link = Texto(Saida, "ws_001_out_nfse_url_emissao");
}

void TVEZuNFSeProviderSiappa::PreparaConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) {
  const TInfConsultaNFSe& Inf = Resposta.InfConsultaNFSe();
  if (!ConfereEntradas(Resposta, Inf.DataInicial, TMensagemNFSe::msgSemDataInicial, Inf.NumeroIniNFSe, Inf.CodServico,
                       Inf.CodVerificacao))
    return;
  // Set after the checks, so a refused query leaves both Metodo and XmlEnvio untouched.
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSe;
  Resposta.XmlEnvio = PedidoDaNota("ws_003", "Sdt_ws_003_in_cons_nfse_token", Inf.DataInicial,
                                   Inf.NumeroIniNFSe, Inf.CodServico, Inf.CodVerificacao, true);
}

void TVEZuNFSeProviderSiappa::TrataRetornoConsultaNFSeporPeriodo(
    TNFSeConsultaNFSeResponse& Resposta) {
  const std::optional<TArvoreXml> Doc = LeRetorno(Resposta, Resposta.XmlRetorno, "ws_003",
                                                  "Sdt_ws_003_out_cons_nfse_token");
  if (!Doc) return;
  try {
    const std::vector<TElementoXml> Notas = Doc->Raiz().Filhos("Sdt_ws_003_out_cons_nfse_token");
    // With no group in the reply, LeMensagensRetorno had nothing to loop over and LeRetorno
    // reported success; this turns the empty answer into an error.
    if (Notas.empty()) {
      ErroLeitura(Resposta, TMensagemNFSe::msgSemInformacoes);
      return;
    }
    for (const TElementoXml& Saida : Notas) {
      const std::string Numero = Texto(Saida, "ws_003_out_nfse_numero");
      // The note is looked up by its number and the result handed to CarregaNotaXml with the
      // group's own XML; the reference it returns is the note completed below.
      TNotaFiscal& Nota = CarregaNotaXml(Componente().NotasFiscais().BuscaPorNumeroNFSe(Numero),
                                         Saida.XmlExterno());
      // The response has room for one note, so after several the number, date and link are those
      // of the last.
      Resposta.NumeroNota = Numero;
      Resposta.Data = DataHora(Texto(Saida, "ws_003_out_nfse_data_hora"));
      Resposta.Link = Texto(Saida, "ws_003_out_nfse_url_emissao");
      TNFSe& N = Nota.NFSe;
      // Values from the note's XML take precedence; the reply's outer tags fill just what is still
      // empty.
      if (N.Numero.empty()) N.Numero = Numero;
      if (N.Link.empty()) N.Link = Resposta.Link;
      if (N.CodigoVerificacao.empty())
        N.CodigoVerificacao = Texto(Saida, "ws_003_out_nfse_cod_validacao");
      const bool Cancelada = Texto(Saida, "ws_003_out_msg_retorno").find(
                                 "nfs-e de teste está cancelada") != std::string::npos;
      N.StatusRps = Cancelada ? TStatusRPS::srCancelado : TStatusRPS::srNormal;
      N.SituacaoNfse = Cancelada ? TStatusNFSe::snCancelado : TStatusNFSe::snNormal;
    }
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderSiappa::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Inf = Resposta.InfCancelamento();
  // The issue date, not today's, is required, because its year and month help identify the note to
  // be cancelled.
  if (!ConfereEntradas(Resposta, Inf.DataEmissaoNFSe, TMensagemNFSe::msgSemDataEmissao, Inf.NumeroNFSe, Inf.CodServico,
                       Inf.CodigoVerificacao))
    return;
  Resposta.XmlEnvio = PedidoDaNota("ws_002", "Sdt_ws_002_in_canc_nfse_token", Inf.DataEmissaoNFSe,
                                   Inf.NumeroNFSe, Inf.CodServico, Inf.CodigoVerificacao, false);
}

void TVEZuNFSeProviderSiappa::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const std::optional<TArvoreXml> Doc = LeRetorno(Resposta, Resposta.XmlRetorno, "ws_002",
                                                  "Sdt_ws_002_out_canc_nfse_token");
  if (!Doc) return;
  const TElementoXml Saida = Doc->Raiz().FilhoLocal("Sdt_ws_002_out_canc_nfse_token");
  // An absent group would otherwise pass as success, since LeRetorno found no errors to count.
  if (!Saida) {
    ErroLeitura(Resposta, TMensagemNFSe::msgSemInformacoes);
    return;
  }
  Resposta.Sucesso = Texto(Saida, "ws_002_out_status_retorno") == "S";
  TRetCancelamento& Ret = Resposta.RetCancelamento();
  Ret.Mensagem = Texto(Saida, "ws_002_out_msg_retorno");
  // The time comes from Agora(), not from the reply, and is set for an accepted cancellation
  // alone.
  if (Resposta.Sucesso) Ret.DataHora = Agora();
}

void TVEZuNFSeProviderSiappa::PreparaGeraToken(TNFSeGerarTokenResponse& Resposta) {
  const TEmitenteConfNFSe& E = Componente().Configuracoes().Geral().Emitente;
  // Checked here and not through ConfereEntradas, which would also demand a date, number, service
  // and verification code that a token request does not have.
  if (EmBranco(E.WSUser)) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemWSUser);
    return;
  }
  if (EmBranco(E.WSSenha)) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemWSSenha);
    return;
  }
  TMensagemXml Xml;
  // The fields get no root of their own, unlike in PedidoDaNota; the operation element added by
  // Envia holds them together.
  Credenciais(Xml, "Ws_000", false);
  Resposta.XmlEnvio = Xml.Campo("", "Ws_000_in_opc_execucao", CodigoExecucao()).Xml();
}

void TVEZuNFSeProviderSiappa::TrataRetornoGeraToken(TNFSeGerarTokenResponse& Resposta) {
  const std::optional<TArvoreXml> Doc =
      LeRetorno(Resposta, TMensagemXml().Envolve("", "retorno", Resposta.XmlRetorno).Xml(), "Ws_000",
                "ws_gera_token.ExecuteResponse");
  if (!Doc) return;
  const TElementoXml Saida = Doc->Raiz().FilhoLocal("ws_gera_token.ExecuteResponse");
  if (!Saida) {
    AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
    Resposta.Sucesso = false;
    return;
  }
  Resposta.Token = Texto(Saida, "Ws_000_out_token");
  Resposta.DataExpiracao = DataHora(Texto(Saida, "Ws_000_out_data_expiracao"));
  // The token itself decides success. An expiry date that cannot be read gives zero and does not
  // make the request fail.
  Resposta.Sucesso = !Resposta.Token.empty();
}

}  // namespace NFSe
