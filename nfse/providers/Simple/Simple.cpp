/*
 * Issues, queries and cancels service notes over SOAP 1.1 for one provider, with a writer that
 * turns a note into a Nota document and a reader that does the reverse. The profile pairs each
 * operation with its request and result elements. For a call, the provider's Prepara or GeraMsg
 * method fills XmlEnvio, the web service adds the login fields and posts the envelope, and a
 * TrataRetorno method reads the cleaned reply. Errors travel in the response object: a Prepara
 * method that finds a required value missing records it and leaves without building a message.
 */
#include "nfse/providers/Simple/Simple.h"

#include <exception>
#include <optional>
#include <vector>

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

constexpr const char* NameSpaceTem = "http://tempuri.org/";
// The writer cuts the observation with both values and the reader loops up to the same maximum, so
// they set the limit of a round trip: 10 pieces of 100 characters, 1000 in all.
constexpr size_t TamanhoObservacao = 100, MaximoObservacoes = 10;

// One name gives both ends of a call: "ConsultaNota" becomes the request element
// "tem:ConsultaNota" and the result tag "ConsultaNotaResult". The "tem" before the colon is also
// what Envia later declares as the namespace prefix, so the colon must stay.
TPerfilServicoWeb Linha(TOperacaoNFSe Operacao, const std::string& Elemento) {
  TPerfilServicoWeb L;
  L.Operacao = Operacao;
  L.ElementoOperacao = "tem:" + Elemento;
  L.NamespaceOperacao = NameSpaceTem;
  L.TagsRetorno = {Elemento + "Result"};
  return L;
}

// The services switched on here and the rows of ServicosWeb must agree, since Envia throws for an
// operation that has no row. Login is required and a certificate is not, which is why the
// credentials travel inside the message.
TPerfilProvedor MontaPerfil() {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.ModoEnvio = TModoEnvioNFSe::envLoteSincrono;
  G.DetalharServico = true;
  G.UseCertificateHTTP = false;
  TVEZuNFSeXAutenticacao A;
  A.RequerCertificado = false;
  A.RequerLogin = true;
  G.Autenticacao = A;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteSincrono = S.ConsultarRps = S.ConsultarNfse = S.ConsultarFaixaNfse =
      S.CancelarNfse = true;
  G.ServicosDisponibilizados = S;
  P.Schemas.Validar = false;
  // These letters are what the writer puts in sTributacao through CodificaTipoTributacaoRPS. The
  // reader does not read that element back.
  P.Conversoes = {{TTabelaConversao::tcTipoTributacaoRPS,
                   {{static_cast<int>(TTipoTributacaoRPS::ttTribnoMun), "N"},
                    {static_cast<int>(TTipoTributacaoRPS::ttSimplesNacional), "S"},
                    {static_cast<int>(TTipoTributacaoRPS::ttTribnoMunIsento), "I"},
                    {static_cast<int>(TTipoTributacaoRPS::ttRetidonoMun), "R"},
                    {static_cast<int>(TTipoTributacaoRPS::ttTribforaMun), "P"},
                    {static_cast<int>(TTipoTributacaoRPS::ttExpServicos), "T"}}}};
  using enum TOperacaoNFSe;
  P.ServicosWeb = {Linha(opRecepcionarSincrono, "LeRPSeGravaNota"),
                   Linha(opConsultarNFSeRps, "ConsultaNotaporRPS"),
                   Linha(opConsultarNFSe, "ConsultaNota"),
                   Linha(opConsultarNFSePorFaixa, "ListarNotas"),
                   Linha(opCancelarNFSe, "CancelarNota")};
  return P;
}

// Reads by local name and trims. Readers that must keep spaces at the edges, as the observation
// pieces do, call Texto() on the element directly.
std::string Texto(TElementoXml Pai, const char* Nome) {
  return Utf8::Apara(Pai.FilhoLocal(Nome).Texto());
}

// An empty or missing element reads as 0.
double Decimal(TElementoXml Pai, const char* Nome) {
  const std::string Conteudo = Texto(Pai, Nome);
  if (Conteudo.empty()) return 0;
  return std::get<double>(LeConteudoTipado(Nome, Conteudo, tcxDecimal4));
}

// A date, with its time when the text has one.
TDateTime Data(TElementoXml Pai, const char* Nome) {
  const std::string Conteudo = Texto(Pai, Nome);
  if (Conteudo.empty()) return 0;
  // The length tells the two forms apart: "2024-05-31" has 10 characters and reads as a date,
  // while "2024-05-31T08:30:00" has 19 and reads as a date with time.
  const TipoCampoXml Tipo = Conteudo.size() > 10 ? tcxDataHora : tcxData;
  return std::get<TDataHoraCampoXml>(LeConteudoTipado(Nome, Conteudo, Tipo)).Valor;
}

}  // namespace

const TPerfilProvedor& PerfilSimple() {
  // Built on the first call and shared by all later ones, so it does not depend on the order in
  // which static objects of other files are initialised.
  static const TPerfilProvedor Perfil = MontaPerfil();
  return Perfil;
}

// Writer.

TElementoXml TNFSeW_Simple::GeraTomador() {
  const TDadosTomador& T = NFSe.Tomador;
  TElementoXml Tomador = CriaNo("tTomador");
  // Inside this method the name hides the file-level Texto: here it writes an element, there it
  // reads one.
  const auto Texto = [&](const char* Tag, int Max, const std::string& Valor) {
    Tomador.Adiciona(AdicionaNo(tcxTexto, "", Tag, 1, Max, 0, Valor));
  };
  Texto("sCPFTomador", 14, SomenteDigitos(T.IdentificacaoTomador.CpfCnpj));
  Texto("sNomeTomador", 60, T.RazaoSocial);
  Texto("sCidadeTomador", 70, T.Endereco.xMunicipio);
  Texto("sEnderecoTomador", 80, T.Endereco.Endereco);
  Texto("sEmailTomador", 50, T.Contato.Email);
  Texto("sUfTomador", 2, T.Endereco.UF);
  Tomador.Adiciona(AdicionaNo(tcxTexto, "", "sTipoTomador", 1, 1, 1, std::string()));
  return Tomador;
}

// An empty service list still gives a tItens element, with nothing in it. The position in the list
// supplies iSequencia, counted from 1, so reordering the list renumbers the lines.
TElementoXml TNFSeW_Simple::GeraItens() {
  TElementoXml Itens = CriaNo("tItens");
  const TItemServicoCollection& Lista = NFSe.Servico.ItemServico;
  for (size_t I = 0; I < Lista.Count(); ++I) {
    const TItemServicoCollectionItem& L = Lista.PegaItem(I);
    TElementoXml Item = CriaNo("Itens");
    Item.Adiciona(AdicionaNo(tcxInteiro, "", "iSequencia", 1, 2, 1, static_cast<int32_t>(I + 1)));
    Item.Adiciona(AdicionaNo(tcxTexto, "", "iServico", 1, 6, 1, SomenteDigitos(L.ItemListaServico)));
    Item.Adiciona(AdicionaNo(tcxTexto, "", "sCNAE", 1, 6, 1, L.CodCnae));
    Item.Adiciona(AdicionaNo(tcxDecimal2, "", "nValorServico", 1, 15, 1, L.ValorUnitario));
    Item.Adiciona(AdicionaNo(tcxTexto, "", "sDescricao", 1, 140, 1, L.Descricao));
    Item.Adiciona(AdicionaNo(tcxDecimal2, "", "nAliquota", 1, 15, 1, L.Aliquota));
    Item.Adiciona(AdicionaNo(tcxDecimal2, "", "nValorIss", 1, 15, 1, L.ValorISS));
    Item.Adiciona(AdicionaNo(tcxDecimal2, "", "nValorTotal", 1, 15, 1, L.ValorTotal));
    Itens.Adiciona(Item);
  }
  // The count is checked after the loop, so every item is already in the tree when a list of, say,
  // 100 goes past the limit of 99.
  ConfereMaximoOcorrencias("", "Itens", Lista.Count(), 99);
  return Itens;
}

// Alerts and document are renewed first, so a second call on the same writer carries nothing over
// from the first. Provider may be null: the line break option then stays as it was and sTributacao
// goes out empty.
bool TNFSeW_Simple::GeraXml() {
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  Opcoes.DecimalChar = '.';
  if (Provider) Opcoes.QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  NFSe.InfID.ID = NFSe.IdentificacaoRps.Numero;
  TElementoXml R = CriaNo("Nota");
  // R becomes the root before it has children, and everything below is added through R, so the
  // code relies on R referring to the document's own node and not to a copy.
  Documento.DefineRaiz(R);

  const TNFSe& N = NFSe;
  const TValores& V = N.Servico.Valores;
  const auto Txt = [&](const char* Tag, int Max, const std::string& Valor) {
    R.Adiciona(AdicionaNo(tcxTexto, "", Tag, 1, Max, 1, Valor));
  };
  const auto Dec = [&](const char* Tag, double Valor) {
    R.Adiciona(AdicionaNo(tcxDecimal2, "", Tag, 1, 15, 1, Valor));
  };
  // The receipt date and the issue date both come from DataEmissao; there is no separate source
  // for dDataRecibo.
  const auto Dia = [&](const char* Tag) {
    R.Adiciona(AdicionaNo(tcxData, "", Tag, 1, 10, 1, TDataHoraCampoXml{N.DataEmissao}));
  };
  // sRetorno goes out empty here, as does sCodigoVerificador below, and iNota goes out as 0. They
  // are the elements in which the reply's message, verification code and note number are later
  // read.
  Txt("sRetorno", 2000, "");
  Txt("sContribuinte", 14, SomenteDigitos(N.Prestador.IdentificacaoPrestador.CpfCnpj));
  R.Adiciona(AdicionaNo(tcxInteiro, "", "iRecibo", 1, 8, 1, N.IdentificacaoRps.Numero));
  Dia("dDataRecibo");
  R.Adiciona(AdicionaNo(tcxInteiro, "", "iNota", 1, 8, 1, 0));
  Txt("sSerie", 2, N.IdentificacaoRps.Serie);
  Dia("dDataEmissao");
  Txt("sCodigoVerificador", 2000, "");
  // Only a cancelled RPS gives "C"; any other status gives "N".
  Txt("sSituacao", 1, N.StatusRps == TStatusRPS::srCancelado ? "C" : "N");
  Txt("sSt", 1, "N");
  Txt("sTributacao", 1, Provider ? Provider->CodificaTipoTributacaoRPS(N.TipoTributacaoRPS) : "");
  Dec("nValorTotal", V.ValorServicos);
  Dec("nValorIss", V.ValorIss);
  Dec("nValorBaseCalculo", V.BaseCalculo);
  R.Adiciona(GeraTomador());
  R.Adiciona(AdicionaNo(tcxInteiro, "", "iLinhas", 2, 2, 1,
                        static_cast<int32_t>(N.Servico.ItemServico.Count())));
  Dec("nIrAliquota", V.AliquotaIr);
  Dec("nIrValor", V.ValorIr);
  Dec("nPisPasep", V.ValorPis);
  Dec("nCofins", V.ValorCofins);
  Dec("nInss", V.ValorInss);
  Dec("nCsll", V.ValorCsll);
  R.Adiciona(GeraItens());

  // One observation always, then one per further 100 characters, ten at most.
  const std::string& Observacao = N.OutrasInformacoes;
  // The length is in the same Utf8 units that Copia cuts by. With 250 the loop writes three
  // pieces, starting at 0, 100 and 200; with exactly 100 it writes one, because 100 < 100 fails;
  // an empty text gives one empty element. What lies past 1000 is not sent.
  const size_t Tamanho = Utf8::Tamanho(Observacao);
  for (size_t I = 0; I < MaximoObservacoes && (I == 0 || I * TamanhoObservacao < Tamanho); ++I) {
    const std::string Tag = "sObservacao" + std::to_string(I + 1);
    R.Adiciona(AdicionaNo(tcxTexto, "", Tag, 1, 100, 1,
                          Utf8::Copia(Observacao, I * TamanhoObservacao, TamanhoObservacao)));
  }
  return true;
}

// Reader.

bool TNFSeR_Simple::LeXml() {
  // The test below looks for "Nota" in the raw text, not at the root's name. Without it no field
  // is read, and the result is true in both cases.
  const TElementoXml Raiz = AbreDocumento();
  if (Arquivo.find("Nota") != std::string::npos) {
    tpXML = TTipoXmlNFSe::txmlNFSe;
    LeXmlNFSe(Raiz);
  }
  // Raiz points into this document, so the release has to come after the last read; by then the
  // values have been copied into the note.
  Documento.reset();
  return true;
}

void TNFSeR_Simple::LeTomador(TElementoXml Tomador) {
  TDadosTomador& T = NFSe.Tomador;
  T.IdentificacaoTomador.CpfCnpj = Texto(Tomador, "sCPFTomador");
  T.RazaoSocial = Texto(Tomador, "sNomeTomador");
  T.Endereco.xMunicipio = Texto(Tomador, "sCidadeTomador");
  T.Endereco.Endereco = Texto(Tomador, "sEnderecoTomador");
  T.Endereco.UF = Texto(Tomador, "sUfTomador");
  T.Contato.Email = Texto(Tomador, "sEmailTomador");
}

// Items are appended to the list the note already has. The writer sends iServico as digits only,
// so the code is formatted again here before its description is looked up.
void TNFSeR_Simple::LeItens(TElementoXml Itens) {
  for (const TElementoXml& Item : Itens.Filhos("Itens")) {
    TItemServicoCollectionItem& L = NFSe.Servico.ItemServico.AdicionaItem();
    L.ItemListaServico = FormataItemServico(Texto(Item, "iServico"));
    L.xItemListaServico = DescricaoItemServico(L.ItemListaServico);
    L.ValorUnitario = Decimal(Item, "nValorServico");
    L.Descricao = RestauraQuebras(Texto(Item, "sDescricao"));
    L.Aliquota = Decimal(Item, "nAliquota");
    L.ValorISS = Decimal(Item, "nValorIss");
    L.ValorTotal = Decimal(Item, "nValorTotal");
    // A line without a unit value counts as one unit.
    L.Quantidade = L.ValorUnitario == 0 ? 1 : L.ValorTotal / L.ValorUnitario;
    // The CNAE is kept once for the whole service, so each item replaces the one before and the
    // last item's value stays.
    NFSe.Servico.CodigoCnae = Texto(Item, "sCNAE");
  }
}

void TNFSeR_Simple::LeXmlNFSe(TElementoXml Raiz) {
  TNFSe& N = NFSe;
  N.Prestador.IdentificacaoPrestador.CpfCnpj = Texto(Raiz, "sContribuinte");
  N.IdentificacaoRps.Numero = Texto(Raiz, "iRecibo");
  N.dhRecebimento = Data(Raiz, "dDataRecibo");
  N.Numero = Texto(Raiz, "iNota");
  N.SeriePrestacao = Texto(Raiz, "sSerie");
  N.DataEmissao = Data(Raiz, "dDataEmissao");
  // No competence element is read from the note, so the issue date stands in for it.
  N.Competencia = N.DataEmissao;
  N.CodigoVerificacao = Texto(Raiz, "sCodigoVerificador");
  bool Ok = false;
  N.SituacaoNfse = ConverteCodigoParaSituacaoNFSe(Ok, Texto(Raiz, "sSituacao"));
  TValores& V = N.Servico.Valores;
  V.ValorServicos = Decimal(Raiz, "nValorTotal");
  // The net value is taken equal to nValorTotal; the retentions read further down are not
  // subtracted from it.
  V.ValorLiquidoNfse = V.ValorServicos;
  V.ValorIss = Decimal(Raiz, "nValorIss");
  V.BaseCalculo = Decimal(Raiz, "nValorBaseCalculo");
  if (const TElementoXml Tomador = Raiz.FilhoLocal("tTomador")) LeTomador(Tomador);
  V.AliquotaIr = Decimal(Raiz, "nIrAliquota");
  V.ValorIr = Decimal(Raiz, "nIrValor");
  V.ValorPis = Decimal(Raiz, "nPisPasep");
  V.ValorCofins = Decimal(Raiz, "nCofins");
  V.ValorInss = Decimal(Raiz, "nInss");
  V.ValorCsll = Decimal(Raiz, "nCsll");
  if (const TElementoXml Itens = Raiz.FilhoLocal("tItens")) LeItens(Itens);
  std::string Observacao;
  // The pieces are joined untrimmed, since a cut at 100 characters may fall right beside a space
  // and trimming would glue two words together. A missing piece adds nothing.
  for (size_t I = 1; I <= MaximoObservacoes; ++I)
    Observacao += Raiz.FilhoLocal("sObservacao" + std::to_string(I)).Texto();
  // Line breaks are restored on the joined text, not piece by piece, because a break mark may have
  // been split between two pieces.
  N.OutrasInformacoes = RestauraQuebras(Observacao);
  // The discounts are not read by this method, so whatever the note already holds enters the sum.
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
  // Needs the five federal values read above; moving it before them would add up old amounts.
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
  MontaLinkNFSe();
}

// Web service.

TVEZuNFSeXWebserviceSimple::TVEZuNFSeXWebserviceSimple(TVEZuNFSeX& Componente, std::string URL,
                                                       TOperacaoNFSe Operacao,
                                                       const TPerfilProvedor& Linhas)
    : TVEZuNFSeXWebserviceSoap11(Componente, "text/xml", "POST", std::move(URL), Operacao),
      FLinhas(Linhas) {}

// The three fields have no element around them: they are siblings that Envia puts directly beside
// the message inside the operation element. They are read from the configuration at each call, so
// a changed login counts from the next one.
std::string TVEZuNFSeXWebserviceSimple::Credenciais() const {
  const TEmitenteConfNFSe& E = FComponente.Configuracoes().Geral().Emitente;
  return TMensagemXml()
      .Campo("", "iCMC", E.InscMun)
      .Campo("", "sLogin", E.WSUser)
      .Campo("", "sSenha", E.WSSenha)
      .Xml();
}

// Builds the operation element from the profile row and hands it to Executa with that row's result
// tags. CredenciaisAntes sets only the order of the children: the queries put the login fields
// before their message, emission and cancellation after it.
std::string TVEZuNFSeXWebserviceSimple::Envia(TOperacaoNFSe Operacao,
                                              const std::string& Mensagem,
                                              bool CredenciaisAntes) {
  const TPerfilServicoWeb* Linha = FLinhas.ServicoWeb(Operacao);
  // Stops before anything is built or sent when the profile has no row for the operation.
  if (!Linha) throw EVEZuNFSeException(TextoServicoNaoImplementado);
  const std::string& Nome = Linha->ElementoOperacao;
  // For "tem:CancelarNota" this gives "tem", the prefix that the namespace declaration below
  // binds, so element and declaration cannot drift apart.
  const std::string Prefixo = Nome.substr(0, Nome.find(':'));
  const std::string Conteudo =
      CredenciaisAntes ? Credenciais() + Mensagem : Mensagem + Credenciais();
  // Keeps the message as the provider prepared it, without the login and password that Conteudo
  // carries.
  MensagemOriginal = Mensagem;
  return Executa("",
                 TMensagemXml()
                     .Abre("", Nome, DeclaracaoNamespace(Prefixo, Linha->NamespaceOperacao))
                     .Pronto(Conteudo)
                     .Fecha("", Nome)
                     .Xml(),
                 Linha->TagsRetorno);
}

std::string TVEZuNFSeXWebserviceSimple::RecepcionarSincrono(const std::string&,
                                                            const std::string& Mensagem) {
  return Envia(TOperacaoNFSe::opRecepcionarSincrono, Mensagem, false);
}

std::string TVEZuNFSeXWebserviceSimple::ConsultarNFSePorRps(const std::string&,
                                                            const std::string& Mensagem) {
  return Envia(TOperacaoNFSe::opConsultarNFSeRps, Mensagem, true);
}

std::string TVEZuNFSeXWebserviceSimple::ConsultarNFSe(const std::string&,
                                                      const std::string& Mensagem) {
  return Envia(TOperacaoNFSe::opConsultarNFSe, Mensagem, true);
}

std::string TVEZuNFSeXWebserviceSimple::ConsultarNFSePorFaixa(const std::string&,
                                                              const std::string& Mensagem) {
  return Envia(TOperacaoNFSe::opConsultarNFSePorFaixa, Mensagem, true);
}

std::string TVEZuNFSeXWebserviceSimple::Cancelar(const std::string&,
                                                 const std::string& Mensagem) {
  return Envia(TOperacaoNFSe::opCancelarNFSe, Mensagem, false);
}

// The base class works on the reply first; then spaces between tags, line breaks and standard
// prefixes are removed, in that order. The provider afterwards looks up plain names such as Nota
// and Cabecalho.
std::string TVEZuNFSeXWebserviceSimple::AjustaXmlRetorno(const std::string& Retorno) {
  return RemovePrefixosPadrao(LimpaQuebrasDeLinha(
      RemoveEspacosEntreTags(TVEZuNFSeXWebserviceSoap11::AjustaXmlRetorno(Retorno))));
}

// Provider.

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderSimple::CriaEscritor(TNFSe& NFSe) {
  // The provider passes itself on, which gives the writer its tax letters and its line break
  // setting.
  return std::make_unique<TNFSeW_Simple>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderSimple::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_Simple>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderSimple::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  // The address is settled before the service object exists, and the second argument tells whether
  // the configured environment code is 2.
  const std::string URL = ExigeUrlServico(PegaUrlServico(Servico), Componente().Configuracoes().WebServices().AmbienteCodigo() == 2);
  return std::make_unique<TVEZuNFSeXWebserviceSimple>(Componente(), URL, Servico, *Perfil());
}

std::string TVEZuNFSeProviderSimple::DocumentoEmitente() {
  return CaracteresCpfCnpj(Componente().Configuracoes().Geral().Emitente.CNPJ);
}

void TVEZuNFSeProviderSimple::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                                TNFSeParamsResponse& Params) {
  // The writer's document already has Nota as its root, so it goes in as ready XML and the result
  // is a tNota holding one Nota.
  Resposta.XmlEnvio = TMensagemXml().Abre("", "tNota").Pronto(Params.Xml).Fecha("", "tNota").Xml();
}

// Only the RPS number is required. The receipt date is sent as an empty element and not left out.
void TVEZuNFSeProviderSimple::PreparaConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  if (Resposta.NumeroRps.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroRps);
    return;
  }
  Resposta.XmlEnvio = TMensagemXml()
                          .Campo("", "iRPS", Resposta.NumeroRps)
                          .Campo("", "sCPFCNPJ", DocumentoEmitente())
                          .Campo("", "dDataRecibo", "")
                          .Xml();
}

// In spite of the name this asks for one note by its number: the first number of the range goes
// out as iNota and Metodo selects ConsultaNota. The query between two dates is the next method.
void TVEZuNFSeProviderSimple::PreparaConsultaNFSeporPeriodo(TNFSeConsultaNFSeResponse& Resposta) {
  const std::string& Numero = Resposta.InfConsultaNFSe().NumeroIniNFSe;
  if (Numero.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSe;
  Resposta.XmlEnvio =
      TMensagemXml().Campo("", "iNota", Numero).Campo("", "sCPFCNPJ", DocumentoEmitente()).Xml();
}

// A date of 0 means not given. Both dates are tested before leaving, so a caller who gave neither
// gets both errors at once.
void TVEZuNFSeProviderSimple::PreparaConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) {
  const TInfConsultaNFSe& Info = Resposta.InfConsultaNFSe();
  if (Info.DataInicial == 0) AdicionaErro(Resposta, TMensagemNFSe::msgSemDataInicial);
  if (Info.DataFinal == 0) AdicionaErro(Resposta, TMensagemNFSe::msgSemDataFinal);
  if (Resposta.Erros.Count() > 0) return;
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSePorFaixa;
  Resposta.XmlEnvio = TMensagemXml()
                          .Campo("", "dDataInicial", FormatDateTime("yyyy-mm-dd", Info.DataInicial))
                          .Campo("", "dDataFinal", FormatDateTime("yyyy-mm-dd", Info.DataFinal))
                          .Campo("", "sCPFCNPJ", DocumentoEmitente())
                          .Xml();
}

// All three checks run before the exit, so each missing value is reported in one go. The
// cancellation date is the current day from Agora(), not a value given by the caller.
void TVEZuNFSeProviderSimple::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Info = Resposta.InfCancelamento();
  if (Info.NumeroNFSe.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
  if (Info.SerieNFSe.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgSemSerieNFSe);
  if (Info.MotivoCancelamento.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgSemMotivoCancelamento);
  if (Resposta.Erros.Count() > 0) return;
  Resposta.XmlEnvio = TMensagemXml()
                          .Abre("", "tCancelamentoNota")
                          .Abre("", "CancelamentoNota")
                          .Campo("", "sRetornoCanc", "")
                          .Campo("", "sContribuinteCanc", DocumentoEmitente())
                          .Campo("", "iNotaCanc", Info.NumeroNFSe)
                          .Campo("", "sSerieCanc", Info.SerieNFSe)
                          .Campo("", "dDataCancelamento", FormatDateTime("yyyy-mm-dd", Agora()))
                          .Campo("", "sMotivoCanc", Info.MotivoCancelamento)
                          .Fecha("", "CancelamentoNota")
                          .Fecha("", "tCancelamentoNota")
                          .Xml();
}

// CancelamentoNota elements are looked at only when the root has no Nota. In each element sRetorno
// comes first and sRetornoCanc is the fallback.
void TVEZuNFSeProviderSimple::LeMensagensRetorno(TElementoXml Raiz,
                                                 TNFSeWebserviceResponse& Resposta) {
  std::vector<TElementoXml> Avisos = Raiz.Filhos("Nota");
  if (Avisos.empty()) Avisos = Raiz.Filhos("CancelamentoNota");
  for (const TElementoXml& Aviso : Avisos) {
    std::string Mensagem = Texto(Aviso, "sRetorno");
    if (Mensagem.empty()) Mensagem = Texto(Aviso, "sRetornoCanc");
    // Success is recognised by these two exact texts after trimming. Any other text that is not
    // empty, even "Nota Cancelada." with a full stop, becomes an error without a code.
    if (Mensagem.empty() || Mensagem == "Atualizado OK" || Mensagem == "Nota Cancelada") continue;
    AdicionaErro(Resposta, "", Mensagem);
  }
}

void TVEZuNFSeProviderSimple::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    // Without a document Sucesso is left untouched.
    if (!Doc) return;
    LeMensagensRetorno(Doc->Raiz(), Resposta);
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

// Shared by the three queries, whose replies all hold Nota elements under the root. Messages found
// in the notes make Sucesso false but do not stop the notes from being loaded.
void TVEZuNFSeProviderSimple::TrataRetornoConsulta(TNFSeWebserviceResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    LeMensagensRetorno(Raiz, Resposta);
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    const std::vector<TElementoXml> Notas = Raiz.Filhos("Nota");
    if (Notas.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      // Sucesso was worked out before this error was added, so it has to be cleared here.
      Resposta.Sucesso = false;
      return;
    }
    // Each note is matched to the component's list by iNota and loaded from its own outer XML, so
    // Nota is again the root the reader expects. If one note throws, those handled before it stay
    // loaded and saved.
    TNotasFiscais& Lista = Componente().NotasFiscais();
    for (const TElementoXml& No : Notas)
      SalvaArquivoNFSe(CarregaNotaXml(Lista.BuscaPorNumeroNFSe(Texto(No, "iNota")),
                                      No.XmlExterno()));
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderSimple::TrataRetornoConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  TrataRetornoConsulta(Resposta);
}

void TVEZuNFSeProviderSimple::TrataRetornoConsultaNFSeporPeriodo(
    TNFSeConsultaNFSeResponse& Resposta) {
  TrataRetornoConsulta(Resposta);
}

void TVEZuNFSeProviderSimple::TrataRetornoConsultaNFSeporFaixa(
    TNFSeConsultaNFSeResponse& Resposta) {
  TrataRetornoConsulta(Resposta);
}

// The messages here come from sRetornoCanc when the reply holds CancelamentoNota elements. An
// exception during reading ends up as an error in the response and does not reach the caller from
// this block.
void TVEZuNFSeProviderSimple::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    LeMensagensRetorno(Raiz, Resposta);
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    if (const TElementoXml Cabecalho = Raiz.FilhoLocal("Cabecalho"))
      Resposta.Sucesso = Texto(Cabecalho, "Sucesso") != "N";
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

}  // namespace NFSe
