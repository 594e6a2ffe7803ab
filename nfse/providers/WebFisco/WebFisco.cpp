/*
 * Implements the WebFisco provider, and PriMax on top of it, from writing the request to reading
 * the answer. The writer turns an NFSe into a flat EnvNfe document, and the provider builds the
 * query and cancellation messages itself from the configured credentials. The web service sends
 * each message with a SOAP action made of a base and a fixed tail. Answers are judged by their
 * "okk" element, and a query answer is also loaded as a note through the reader. Requests and
 * answers share no field names, so the reader has one method for each form.
 */
#include "nfse/providers/WebFisco/WebFisco.h"

#include <exception>
#include <optional>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

constexpr const char* TipoString = "xsd:string";
// The tails are appended directly to the action base, so the base has to end with a slash.
constexpr const char* AcaoEmissaoProducao = "wsnfeenvia.php/EnvNfe";
constexpr const char* AcaoEmissaoHomologacao = "wsnfe_teste_homologacao.php/EnvNfe";
constexpr const char* AcaoConsulta = "wsnfeconsultaxml.php/ConsultaNfe";
constexpr const char* AcaoCancelamento = "wsnfecancela.php/CancelaNfe";

// The test taxpayers of the homologation environment.
constexpr const char* PrefeituraTeste = "00.000.000/0000-00";
// Sent as "usr" in place of the real provider when the writer runs in the test environment. The
// constant below replaces it when the note is marked as Simples Nacional.
constexpr const char* ContribuinteTeste = "57.657.017/0001-33";
constexpr const char* ContribuinteTesteSimples = "44.232.272/0001-92";

// WebFisco and PriMax share these settings and differ in the action base passed in.
TPerfilProvedor MontaPerfil(const char* BaseAcao) {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.Identificador = "";
  G.ModoEnvio = TModoEnvioNFSe::envGerarNFSe;
  G.UseCertificateHTTP = false;
  G.DetalharServico = true;
  TVEZuNFSeXAutenticacao A;
  // Matches Credenciais, which refuses to build a message without user and password.
  A.RequerLogin = true;
  G.Autenticacao = A;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarUnitario = S.ConsultarRps = S.ConsultarNfse = S.CancelarNfse = true;
  G.ServicosDisponibilizados = S;
  P.Mensagens.BaseAcaoSoap = BaseAcao;
  P.Schemas.Validar = false;
  return P;
}

// A field of the queries and the cancellation, typed as a string.
void CampoString(TMensagemXml& Xml, const char* Nome, const std::string& Valor) {
  // The xsi prefix is used here without being declared. Envia supplies the declaration with the
  // request.
  Xml.Campo("", Nome, Valor, std::string(" xsi:type=\"") + TipoString + "\"");
}

// Gives the trimmed text of the child with this local name, and an empty string when it is
// missing. The numbered loops of the reader rely on that to find their end.
std::string Texto(TElementoXml Pai, const char* Nome) {
  return Utf8::Apara(Pai.FilhoLocal(Nome).Texto());
}

// An empty or missing element reads as 0.
double Decimal(TElementoXml Pai, const char* Nome) {
  const std::string Conteudo = Texto(Pai, Nome);
  if (Conteudo.empty()) return 0;
  // Parsing goes through the shared typed reader, and std::get throws if the result does not hold
  // a double.
  return std::get<double>(LeConteudoTipado(Nome, Conteudo, tcxDecimal2));
}

// Empty text gives 0, which stands for "no date" in this code. Tipo selects the layout: tcxDataBR
// for dates in requests, tcxData or tcxDataHora for dates in answers.
TDateTime Data(const std::string& Conteudo, TipoCampoXml Tipo) {
  if (Conteudo.empty()) return 0;
  return std::get<TDataHoraCampoXml>(LeConteudoTipado("", Conteudo, Tipo)).Valor;
}

// A returned date, "-" or "/" between year, month and day, with its time when given.
TDateTime DataHoraRetorno(std::string Dia, const std::string& Hora) {
  if (Dia.empty()) return 0;
  // Slashes are replaced first so that one parser layout serves both forms. A day Y/M/D with hour
  // H is parsed as Y-M-DTH, and without an hour as the plain date Y-M-D.
  TrocaTodos(Dia, "/", "-");
  return Hora.empty() ? Data(Dia, tcxData) : Data(Dia + "T" + Hora, tcxDataHora);
}

// Undoes an escape still present in the text of a returned link: "a=1&amp;b=2" becomes "a=1&b=2".
std::string SemEscapeDeE(std::string Texto) {
  TrocaTodos(Texto, "&amp;", "&");
  return Texto;
}

}  // namespace

// The profile is built on the first call and then shared, so the address taken at registration
// stays valid until the program ends.
const TPerfilProvedor& PerfilWebFisco() {
  static const TPerfilProvedor Perfil = MontaPerfil("https://webfisco.provedor.nfse/issqn/wservice/");
  return Perfil;
}

const TPerfilProvedor& PerfilPriMax() {
  static const TPerfilProvedor Perfil = MontaPerfil("https://primax.provedor.nfse/issqn/wservice/");
  return Perfil;
}

// Writer.

void TNFSeW_WebFisco::Adiciona(TElementoXml Raiz, TipoCampoXml Tipo, const std::string& Tag,
                               int Min, int Max, const TValorCampoXml& Valor, bool ParseTexto) {
  // Builds the element with its length limits, labels it and hangs it under the root. The label is
  // xsd:string whatever Tipo is, because Tipo governs how the value is formatted and not how it is
  // declared.
  TElementoXml No = AdicionaNo(Tipo, "", Tag, Min, Max, 1, Valor, "", ParseTexto);
  No.DefineAtributo("xsi:type", TipoString);
  Raiz.Adiciona(No);
}

// Writes the complete layout in a fixed order, all fields as direct children of EnvNfe. Slots the
// note has no data for are still written, as blanks or zeros. LeXmlRps reads many of these names
// back, so a renamed field has to change in both places.
bool TNFSeW_WebFisco::GeraXml() {
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  Opcoes.DecimalChar = '.';
  // A writer may run without a provider, and then keeps the line break option it already has.
  if (Provider) Opcoes.QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  // Alerts and document are reset so that a second call on the same writer does not add to the
  // first result.
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  TElementoXml R = CriaNo("EnvNfe");
  Documento.DefineRaiz(R);

  const TNFSe& N = NFSe;
  const TValores& V = N.Servico.Valores;
  const TDadosTomador& T = N.Tomador;
  const bool Simples = N.OptanteSimplesNacional == TnfseSimNao::snSim;
  // The writer's Ambiente is 1 for test, whereas the web service and URL code compare
  // AmbienteCodigo() with 2 for homologation. The two numberings must not be mixed.
  const bool Teste = Ambiente == 1;
  const auto Txt = [&](const std::string& Tag, int Min, int Max, const std::string& Valor) {
    Adiciona(R, tcxTexto, Tag, Min, Max, Valor);
  };
  // The minimum length is fixed at 1, and callers pass 0 for amounts that do not apply.
  const auto Dec = [&](const std::string& Tag, int Max, double Valor) {
    Adiciona(R, tcxDecimal2, Tag, 1, Max, Valor);
  };
  // Writes blank number, date and value fields for each invoice slot from De to Ate, both
  // included. Faturas(1, 6) gives f1n, f1d, f1v and so on up to f6v. Slots 7 to 12 follow at the
  // end of the document, which is why the range is a parameter.
  const auto Faturas = [&](int De, int Ate) {
    for (int I = De; I <= Ate; ++I) {
      const std::string F = "f" + std::to_string(I);
      Txt(F + "n", 1, 15, "");
      Txt(F + "d", 1, 10, "");
      Txt(F + "v", 1, 12, "");
    }
  };

  Txt("usuario", 1, 6, Usuario);
  Txt("pass", 1, 6, Senha);
  Txt("prf", 1, 18, Teste ? PrefeituraTeste : CNPJPrefeitura);
  // Outside the test environment the real CNPJ is sent. In test the choice between the two test
  // taxpayers follows the Simples flag, so the Simples fields further down agree with the
  // taxpayer.
  Txt("usr", 1, 18,
      !Teste ? N.Prestador.IdentificacaoPrestador.CpfCnpj
             : (Simples ? ContribuinteTesteSimples : ContribuinteTeste));
  Txt("ctr", 1, 8, N.IdentificacaoRps.Numero);
  Txt("cnpj", 1, 18, T.IdentificacaoTomador.CpfCnpj);
  Txt("cnpjn", 1, 60, T.RazaoSocial);
  Txt("ie", 1, 20, T.IdentificacaoTomador.InscricaoEstadual);
  Txt("im", 1, 15, T.IdentificacaoTomador.InscricaoMunicipal);
  Txt("lgr", 1, 60, T.Endereco.Endereco);
  Txt("num", 1, 6, T.Endereco.Numero);
  Txt("cpl", 1, 20, T.Endereco.Complemento);
  Txt("bai", 1, 40, T.Endereco.Bairro);
  Txt("cid", 1, 40, T.Endereco.xMunicipio);
  Txt("est", 1, 2, T.Endereco.UF);
  Txt("cep", 1, 8, T.Endereco.CEP);
  Txt("fon", 1, 12, T.Contato.Telefone);
  Txt("mail", 1, 50, T.Contato.Email);
  Adiciona(R, tcxDataBR, "dat", 1, 10, TDataHoraCampoXml{N.DataEmissao});
  Faturas(1, 6);

  // Three service lines at most.
  const TItemServicoCollection& Itens = N.Servico.ItemServico;
  // Returns null past the last service line, so callers can fill all three slots without checking
  // the count. With two lines, Linha(2) is null and slot 3 gets a blank item, rate 0 and value 0.
  const auto Linha = [&](int I) -> const TItemServicoCollectionItem* {
    return static_cast<size_t>(I) < Itens.Count() ? &Itens.PegaItem(static_cast<size_t>(I))
                                                  : nullptr;
  };
  // Three separate loops are needed because the layout groups the fields by kind: item1 to item3,
  // then aliq1 to aliq3, then val1 to val3.
  for (int I = 0; I < 3; ++I)
    Txt("item" + std::to_string(I + 1), 1, 5, Linha(I) ? Linha(I)->ItemListaServico : "");
  for (int I = 0; I < 3; ++I)
    Dec("aliq" + std::to_string(I + 1), 5, Linha(I) ? Linha(I)->Aliquota : 0);
  for (int I = 0; I < 3; ++I)
    Dec("val" + std::to_string(I + 1), 12, Linha(I) ? Linha(I)->ValorUnitario : 0);

  // The place of incidence is a number and the provider's code is text, so the match is made on
  // digits: 1234567 equals "1234567", but a code with a blank or a leading zero would not match.
  const bool NoMunicipio =
      std::to_string(N.Servico.MunicipioIncidencia) == N.Prestador.Endereco.CodigoMunicipio;
  Txt("loc", 1, 4, NoMunicipio ? "0000" : N.Servico.CodigoMunicipio);
  // LeXmlRps compares with exactly "SIM", so the spelling and case matter on both sides.
  Txt("ret", 1, 3, V.IssRetido == TnfseSituacaoTributaria::stRetencao ? "SIM" : "NAO");
  // There is one description for the whole request, taken from the first service line. The reader
  // gives it back to the first line as well.
  Txt("txt", 1, 720, Linha(0) ? Linha(0)->Descricao : "");
  Dec("val", 12, V.ValorServicos);
  Dec("valtrib", 12, V.ValorServicos);
  Dec("iss", 12, V.ValorIss);
  Dec("issret", 12, V.ValorIssRetido);
  Dec("desci", 12, V.DescontoIncondicionado);
  Dec("desco", 12, V.DescontoCondicionado);
  for (const char* Tag : {"binss", "birrf", "bcsll", "bpis", "bcofins"}) Dec(Tag, 12, 0);
  for (const char* Tag : {"ainss", "airrf", "acsll", "apis", "acofins"}) Dec(Tag, 6, 0);
  Dec("inss", 12, V.ValorInss);
  Dec("irrf", 12, 0);
  Dec("csll", 12, 0);
  Dec("pis", 12, V.ValorPis);
  Dec("cofins", 12, V.ValorCofins);
  // Slots 4 to 8 are fillers, since the service lines were already written in slots 1 to 3.
  for (int I = 4; I <= 8; ++I) Txt("item" + std::to_string(I), 1, 5, "");
  for (int I = 4; I <= 8; ++I) Dec("aliq" + std::to_string(I), 5, 0);
  for (int I = 4; I <= 8; ++I) Dec("val" + std::to_string(I), 5, 0);
  // The "ser" group carries data only for a Simples Nacional provider, and then just in slot 1,
  // with the item, rate and total of the whole service. For others slot 1 is blank or zero like
  // the rest.
  Txt("iteser1", 1, 5, Simples ? N.Servico.ItemListaServico : "");
  for (int I = 2; I <= 8; ++I) Txt("iteser" + std::to_string(I), 1, 5, "");
  Dec("alqser1", 5, Simples ? V.Aliquota : 0);
  for (int I = 2; I <= 8; ++I) Dec("alqser" + std::to_string(I), 5, 0);
  Dec("valser1", 12, Simples ? V.ValorServicos : 0);
  for (int I = 2; I <= 8; ++I) Dec("valser" + std::to_string(I), 12, 0);
  Txt("paisest", 1, 60, "");
  Dec("ssrecbr", 12, Simples ? N.Prestador.ReceitaBrutaSimples : 0);
  Txt("ssanexo", 1, 15, Simples ? N.Prestador.AnexoSimples : "");
  if (Simples)
    Adiciona(R, tcxDataBR, "ssdtini", 1, 10, TDataHoraCampoXml{N.Prestador.InicioSimples});
  else
    Adiciona(R, tcxTextoOriginal, "ssdtini", 1, 10, std::string(" "), false);
  Txt("percded", 1, 6, "");
  // Gives 5 x 4 = 20 blank fields, ordered by number and then by suffix: itemsac1, itemsaq1,
  // itemsav1, itemsat1, itemsac2 and so on.
  for (int I = 1; I <= 5; ++I)
    for (const char* Sufixo : {"ac", "aq", "av", "at"})
      Txt("items" + std::string(Sufixo) + std::to_string(I), 1, 60, "");
  Txt("sslimite", 1, 6, "NAO");
  // A discount of zero or less is written as a blank text field and not as a zero amount.
  if (V.OutrosDescontos > 0)
    Dec("descoutros", 12, V.OutrosDescontos);
  else
    Txt("descoutros", 1, 12, "");
  Faturas(7, 12);
  return true;
}

// Reader.

bool TNFSeR_WebFisco::LeXml() {
  const TElementoXml Raiz = AbreDocumento();
  // Every request holds "Nfe" in its root's name: the root tells it apart.
  const bool EhNota = Raiz.NomeLocal() != "EnvNfe" && Arquivo.find("Nfe") != std::string::npos;
  tpXML = EhNota ? TTipoXmlNFSe::txmlNFSe : TTipoXmlNFSe::txmlRPS;
  if (EhNota)
    LeXmlNFSe(Raiz);
  else
    LeXmlRps(Raiz);
  // Raiz points into this tree, so it must not be used after the reset.
  Documento.reset();
  return true;
}

// Reads the answer layout, where the fields lie directly under the root. Missing elements give
// empty strings, 0 amounts and 0 dates instead of an error.
void TNFSeR_WebFisco::LeXmlNFSe(TElementoXml Raiz) {
  TNFSe& N = NFSe;
  N.Numero = Texto(Raiz, "nfenumero");
  N.DataEmissao = DataHoraRetorno(Texto(Raiz, "nfedata"), Texto(Raiz, "nfehora"));
  N.CodigoVerificacao = Texto(Raiz, "nfeautenticacao");
  // "nfestatus" answers whether the note is cancelled, so SIM in any letter case means cancelled
  // and anything else, a missing element included, means normal.
  N.SituacaoNfse = Utf8::Maiusculas(Texto(Raiz, "nfestatus")) == "SIM" ? TStatusNFSe::snCancelado
                                                                       : TStatusNFSe::snNormal;
  N.Prestador.IdentificacaoPrestador.CpfCnpj = Texto(Raiz, "emitentecnpj");
  N.IdentificacaoRps.Numero = Texto(Raiz, "nfenumerorps");
  N.Link = SemEscapeDeE(Texto(Raiz, "nfelink"));
  N.MotivoCancelamento = Texto(Raiz, "nfeobservacoes");
  TDadosTomador& T = N.Tomador;
  T.RazaoSocial = Texto(Raiz, "destinatariorsocial");
  T.IdentificacaoTomador.CpfCnpj = Texto(Raiz, "destinatariocnpj");
  T.IdentificacaoTomador.InscricaoEstadual = Texto(Raiz, "destinatarioinscest");
  T.IdentificacaoTomador.InscricaoMunicipal = Texto(Raiz, "destinatarioinscmun");
  T.Endereco.Endereco = Texto(Raiz, "destinatarioendereco");
  T.Endereco.Numero = Texto(Raiz, "destinatarionumero");
  T.Endereco.Complemento = Texto(Raiz, "destinatariocomplemento");
  T.Endereco.Bairro = Texto(Raiz, "destinatariobairro");
  T.Endereco.xMunicipio = Texto(Raiz, "destinatariocidade");
  T.Endereco.UF = Texto(Raiz, "destinatarioestado");
  T.Endereco.CEP = Texto(Raiz, "destinatariocep");

  // The number of instalments is not given, so reading stops at the first missing or blank number.
  // If nfenumfatura1 and nfenumfatura2 are filled and nfenumfatura3 is blank, two are added, and a
  // later one after a gap would not be reached.
  for (int I = 1;; ++I) {
    const std::string S = std::to_string(I);
    const std::string Parcela = Texto(Raiz, ("nfenumfatura" + S).c_str());
    if (Parcela.empty()) break;
    TParcelasCollectionItem& P = N.CondicaoPagamento.Parcelas.AdicionaItem();
    P.Parcela = Parcela;
    // An empty hour makes DataHoraRetorno parse a plain date.
    P.DataVencimento = DataHoraRetorno(Texto(Raiz, ("nfedatfatura" + S).c_str()), "");
    P.Valor = Decimal(Raiz, ("nfevalfatura" + S).c_str());
  }

  TValores& V = N.Servico.Valores;
  V.ValorServicos = Decimal(Raiz, "nfevalor");
  V.ValorLiquidoNfse = V.ValorServicos;
  V.ValorIss = Decimal(Raiz, "nfevaliss");
  V.ValorIssRetido = Decimal(Raiz, "nfevalissretido");
  V.DescontoIncondicionado = Decimal(Raiz, "nfevaldescincondicional");
  V.DescontoCondicionado = Decimal(Raiz, "nfevaldescoutros");
  V.AliquotaPis = Decimal(Raiz, "nfealiqpis");
  V.ValorPis = Decimal(Raiz, "nfevalpis");
  V.AliquotaCofins = Decimal(Raiz, "nfealiqcofins");
  V.ValorCofins = Decimal(Raiz, "nfevalcofins");
  V.AliquotaCsll = Decimal(Raiz, "nfealiqcsll");
  V.ValorCsll = Decimal(Raiz, "nfevalcsll");
  V.AliquotaInss = Decimal(Raiz, "nfealiqinss");
  V.ValorInss = Decimal(Raiz, "nfevalinss");
  V.AliquotaIr = Decimal(Raiz, "nfealiqirrf");
  V.ValorIr = Decimal(Raiz, "nfevalirrf");

  // Works like the instalment loop: the first blank item code ends the list.
  for (int I = 1;; ++I) {
    const std::string S = std::to_string(I);
    const std::string Item = Texto(Raiz, ("nfeitemserv" + S).c_str());
    if (Item.empty()) break;
    TItemServicoCollectionItem& L = N.Servico.ItemServico.AdicionaItem();
    L.ItemListaServico = Item;
    L.Aliquota = Decimal(Raiz, ("nfealiqserv" + S).c_str());
    L.ValorUnitario = Decimal(Raiz, ("nfevalserv" + S).c_str());
    // The answer has no quantity, so each line counts as one unit and its total equals its unit
    // value.
    L.Quantidade = 1;
    L.ValorTotal = L.ValorUnitario;
    // The description belongs to the whole note and is stored on the first line, not repeated on
    // the others.
    if (I == 1) L.Descricao = RestauraQuebras(Texto(Raiz, "nfedescricaoservicos"));
  }
  // Has to follow the reads above. With PIS 6.50, COFINS 30, IR 15, CSLL 10 and no INSS, the sum
  // is 61.50.
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
  // Both discounts come off the service value: 1000 with discounts of 50 and 20 gives 930. The
  // federal retentions are not subtracted here.
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
}

// Reads back the request layout that GeraXml writes. The user and password fields of that layout
// are not copied to the note.
void TNFSeR_WebFisco::LeXmlRps(TElementoXml Raiz) {
  TNFSe& N = NFSe;
  N.Prestador.IdentificacaoPrestador.CpfCnpj = Texto(Raiz, "usr");
  N.Prestador.ReceitaBrutaSimples = Decimal(Raiz, "ssrecbr");
  N.Prestador.InicioSimples = Data(Texto(Raiz, "ssdtini"), tcxDataBR);
  N.IdentificacaoRps.Numero = Texto(Raiz, "ctr");
  TDadosTomador& T = N.Tomador;
  T.RazaoSocial = Texto(Raiz, "cnpjn");
  T.IdentificacaoTomador.CpfCnpj = Texto(Raiz, "cnpj");
  T.IdentificacaoTomador.InscricaoEstadual = Texto(Raiz, "ie");
  T.IdentificacaoTomador.InscricaoMunicipal = Texto(Raiz, "im");
  T.Endereco.Endereco = Texto(Raiz, "lgr");
  T.Endereco.Numero = Texto(Raiz, "num");
  T.Endereco.Complemento = Texto(Raiz, "cpl");
  T.Endereco.Bairro = Texto(Raiz, "bai");
  T.Endereco.xMunicipio = Texto(Raiz, "cid");
  T.Endereco.UF = Texto(Raiz, "est");
  T.Endereco.CEP = Texto(Raiz, "cep");
  T.Contato.Telefone = Texto(Raiz, "fon");
  T.Contato.Email = Texto(Raiz, "mail");
  N.DataEmissao = Data(Texto(Raiz, "dat"), tcxDataBR);
  // This is the text as sent, so a note whose service falls in the provider's own municipality
  // reads back "0000" and not the municipality code.
  N.Servico.CodigoMunicipio = Texto(Raiz, "loc");
  N.Servico.ItemListaServico = Texto(Raiz, "iteser1");
  TValores& V = N.Servico.Valores;
  V.IssRetido = Texto(Raiz, "ret") == "SIM" ? TnfseSituacaoTributaria::stRetencao
                                            : TnfseSituacaoTributaria::stNormal;
  V.ValorServicos = Decimal(Raiz, "val");
  V.ValorIss = Decimal(Raiz, "iss");
  V.ValorIssRetido = Decimal(Raiz, "issret");
  V.DescontoIncondicionado = Decimal(Raiz, "desci");
  V.DescontoCondicionado = Decimal(Raiz, "desco");
  V.ValorInss = Decimal(Raiz, "inss");
  V.ValorPis = Decimal(Raiz, "pis");
  V.ValorCofins = Decimal(Raiz, "cofins");
  // GeraXml puts the rate in alqser1 for Simples providers and 0 for others. The rates of the
  // single lines are read below from the aliq fields.
  V.Aliquota = Decimal(Raiz, "alqser1");
  // Requests written by GeraXml leave item4 blank, so at most three lines come back from them.
  for (int I = 1;; ++I) {
    const std::string S = std::to_string(I);
    const std::string Item = Texto(Raiz, ("item" + S).c_str());
    if (Item.empty()) break;
    TItemServicoCollectionItem& L = N.Servico.ItemServico.AdicionaItem();
    L.ItemListaServico = Item;
    L.Aliquota = Decimal(Raiz, ("aliq" + S).c_str());
    L.ValorUnitario = Decimal(Raiz, ("val" + S).c_str());
    if (I == 1) L.Descricao = RestauraQuebras(Texto(Raiz, "txt"));
  }
}

// Web service.

TVEZuNFSeXWebserviceWebFisco::TVEZuNFSeXWebserviceWebFisco(TVEZuNFSeX& Componente,
                                                           std::string URL,
                                                           TOperacaoNFSe Operacao,
                                                           std::string BaseAcao)
    : TVEZuNFSeXWebserviceSoap11(Componente, "text/xml", "POST", std::move(URL), Operacao),
      FBaseAcao(std::move(BaseAcao)) {}

// The environment changes the script for issuing. Queries and cancellation use one action each for
// both environments.
std::string TVEZuNFSeXWebserviceWebFisco::PegaAcaoEmissao() const {
  return FComponente.Configuracoes().WebServices().AmbienteCodigo() == 2 ? AcaoEmissaoHomologacao
                                                                         : AcaoEmissaoProducao;
}

std::string TVEZuNFSeXWebserviceWebFisco::Envia(const std::string& Cauda,
                                                const std::string& Mensagem) {
  // The message is kept as it was before Executa sends it.
  MensagemOriginal = Mensagem;
  // The message fields carry xsi:type="xsd:string" but declare neither prefix, so both
  // declarations have to go along here or the prefixes would be unbound.
  return Executa(PegaBaseAcaoSoap() + Cauda, Mensagem, {"return", "item"},
                 {"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"",
                  "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""});
}

// The first argument, unnamed here and in the methods below, is ignored.
std::string TVEZuNFSeXWebserviceWebFisco::GerarNFSe(const std::string&,
                                                    const std::string& Mensagem) {
  return Envia(PegaAcaoEmissao(), Mensagem);
}

// Both kinds of query use the same action. What tells them apart is the "tipo" field inside the
// message, set by the Prepara methods.
std::string TVEZuNFSeXWebserviceWebFisco::ConsultarNFSePorRps(const std::string&,
                                                              const std::string& Mensagem) {
  return Envia(AcaoConsulta, Mensagem);
}

std::string TVEZuNFSeXWebserviceWebFisco::ConsultarNFSe(const std::string&,
                                                        const std::string& Mensagem) {
  return Envia(AcaoConsulta, Mensagem);
}

std::string TVEZuNFSeXWebserviceWebFisco::Cancelar(const std::string&,
                                                   const std::string& Mensagem) {
  return Envia(AcaoCancelamento, Mensagem);
}

// Provider.

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderWebFisco::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_WebFisco>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderWebFisco::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_WebFisco>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderWebFisco::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  // The URL depends on the operation, and the flag passed along tells whether the environment is
  // homologation.
  const std::string URL = ExigeUrlServico(PegaUrlServico(Servico), Componente().Configuracoes().WebServices().AmbienteCodigo() == 2);
  // A virtual call, so derived providers can build their own web service class after the URL has
  // been settled here.
  return CriaServicoWebNaUrl(Servico, URL);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderWebFisco::CriaServicoWebNaUrl(
    TOperacaoNFSe Servico, const std::string& URL) {
  // The action base comes from the profile the provider was registered with.
  return std::make_unique<TVEZuNFSeXWebserviceWebFisco>(Componente(), URL, Servico,
                                                        Perfil()->Mensagens.BaseAcaoSoap);
}

void TVEZuNFSeProviderWebFisco::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                                  TNFSeParamsResponse& Params) {
  // The note's XML is sent as it is: GeraXml already wrote the root, the credentials and all
  // fields.
  Resposta.XmlEnvio = Params.Xml;
}

void TVEZuNFSeProviderWebFisco::LeMensagensRetorno(TElementoXml Raiz, const std::string& Pai,
                                                   const std::string& Elemento,
                                                   TNFSeWebserviceResponse& Resposta) {
  // An empty Pai means the messages lie directly under Raiz. A named group that is not found leads
  // to the same place, because the loop falls back to Raiz.
  const TElementoXml Grupo = Pai.empty() ? TElementoXml() : Raiz.FilhoLocal(Pai);
  for (const TElementoXml& Mensagem : (Grupo ? Grupo : Raiz).Filhos(Elemento)) {
    TNFSeEventoCollectionItem& Erro = Resposta.Erros.AdicionaItem();
    Erro.Codigo = Texto(Mensagem, "Codigo");
    Erro.Descricao = Texto(Mensagem, "Descricao");
    // An element without a Descricao child supplies its own text. This is the usual path for
    // "okk", where the message is plain text inside the element.
    if (Erro.Descricao.empty()) Erro.Descricao = Utf8::Apara(Mensagem.Texto());
  }
}

void TVEZuNFSeProviderWebFisco::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    // Without a parsed document there is nothing to evaluate, so the response is left as LeRetorno
    // set it.
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    Resposta.Situacao = Texto(Raiz, "okk");
    // The text must be exactly "OK". Any other answer is itself the error message: an "okk" of
    // "Usuario invalido" gives Sucesso false and one error with that description.
    Resposta.Sucesso = Resposta.Situacao == "OK";
    if (!Resposta.Sucesso) LeMensagensRetorno(Raiz, "", "okk", Resposta);
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

// Checks the configuration, then opens the root element and writes the four credential fields. On
// true the root is still open, and the caller must add its fields and close it with the same name.
// On false nothing has been written to Xml.
bool TVEZuNFSeProviderWebFisco::Credenciais(TMensagemXml& Xml, const char* Raiz,
                                            TNFSeWebserviceResponse& Resposta) {
  // Callers add their own errors first and do not return at once, so this test is what stops a
  // request with missing data.
  if (Resposta.Erros.Count() > 0) return false;
  const TGeralConfNFSe& Geral = Componente().Configuracoes().Geral();
  const TEmitenteConfNFSe& E = Geral.Emitente;
  const std::string Cnpj = Utf8::Apara(E.CNPJ), Usuario = Utf8::Apara(E.WSUser),
                    Senha = Utf8::Apara(E.WSSenha);
  // The chain reports the first missing setting and not all of them. User and password are trimmed
  // beforehand, so blanks alone count as missing.
  if (Cnpj.empty())
    AdicionaErro(Resposta, TMensagemNFSe::msgSemCnpj);
  else if (Usuario.empty())
    AdicionaErro(Resposta, TMensagemNFSe::msgSemWSUser);
  else if (Senha.empty())
    AdicionaErro(Resposta, TMensagemNFSe::msgSemWSSenha);
  else if (Geral.CNPJPrefeitura.empty())
    AdicionaErro(Resposta, TMensagemNFSe::msgSemCNPJPrefeitura);
  if (Resposta.Erros.Count() > 0) return false;
  Xml.Abre("", Raiz);
  CampoString(Xml, "usuario", Usuario);
  CampoString(Xml, "pass", Senha);
  CampoString(Xml, "prf", Geral.CNPJPrefeitura);
  CampoString(Xml, "usr", Cnpj);
  return true;
}

// Builds a query by RPS number.
void TVEZuNFSeProviderWebFisco::PreparaConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  if (Resposta.NumeroRps.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroRps);
  TMensagemXml Xml;
  if (!Credenciais(Xml, "ConsultaNfe", Resposta)) return;
  CampoString(Xml, "ctr", Resposta.NumeroRps);
  // With type 2 "ctr" holds an RPS number. The query below sends type 1 with an NFSe number in the
  // same field.
  CampoString(Xml, "tipo", "2");
  Resposta.XmlEnvio = Xml.Fecha("", "ConsultaNfe").Xml();
}

// Despite the period in its name, the query asks for a single note, using the initial NFSe number.
void TVEZuNFSeProviderWebFisco::PreparaConsultaNFSeporPeriodo(
    TNFSeConsultaNFSeResponse& Resposta) {
  const std::string& Numero = Resposta.InfConsultaNFSe().NumeroIniNFSe;
  if (Numero.empty()) AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
  TMensagemXml Xml;
  if (!Credenciais(Xml, "ConsultaNfe", Resposta)) return;
  // Set after the checks, so a refused request keeps its previous method.
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSe;
  CampoString(Xml, "ctr", Numero);
  CampoString(Xml, "tipo", "1");
  Resposta.XmlEnvio = Xml.Fecha("", "ConsultaNfe").Xml();
}

void TVEZuNFSeProviderWebFisco::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Info = Resposta.InfCancelamento();
  // The number is checked before the reason, and just one of the two errors is added.
  if (Info.NumeroNFSe.empty())
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
  else if (Info.MotivoCancelamento.empty())
    AdicionaErro(Resposta, TMensagemNFSe::msgSemMotivoCancelamento);
  TMensagemXml Xml;
  if (!Credenciais(Xml, "CancelaNfe", Resposta)) return;
  CampoString(Xml, "ctr", Info.NumeroNFSe);
  CampoString(Xml, "tipo", "1");
  CampoString(Xml, "obs", Info.MotivoCancelamento);
  Resposta.XmlEnvio = Xml.Fecha("", "CancelaNfe").Xml();
}

// Shared by both query kinds, since the answer has the same form. It fills the response, judges it
// by "okk" and then passes the whole answer on as the note's XML.
void TVEZuNFSeProviderWebFisco::TrataRetornoConsulta(TNFSeWebserviceResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    Resposta.Situacao = Texto(Raiz, "okk");
    Resposta.NumeroRps = Texto(Raiz, "nfenumerorps");
    Resposta.NumeroNota = Texto(Raiz, "nfenumero");
    Resposta.Data = DataHoraRetorno(Texto(Raiz, "nfedata"), Texto(Raiz, "nfehora"));
    Resposta.CodigoVerificacao = Texto(Raiz, "nfeautenticacao");
    Resposta.Link = SemEscapeDeE(Texto(Raiz, "nfelink"));
    if (Utf8::Maiusculas(Texto(Raiz, "nfestatus")) == "SIM")
      Resposta.DescSituacao = "NFSe Cancelada";
    Resposta.Sucesso = Resposta.Situacao == "OK";
    if (!Resposta.Sucesso) LeMensagensRetorno(Raiz, "", "okk", Resposta);
    TNotasFiscais& Notas = Componente().NotasFiscais();
    // The local note is looked up by the returned RPS number. If that finds none, the same lookup
    // is tried with the note number, and the result, possibly null, goes to CarregaNotaXml.
    TNotaFiscal* Nota = Notas.BuscaPorNumeroRps(Resposta.NumeroRps);
    if (!Nota) Nota = Notas.BuscaPorNumeroRps(Resposta.NumeroNota);
    SalvaArquivoNFSe(CarregaNotaXml(Nota, Raiz.XmlExterno()));
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderWebFisco::TrataRetornoConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  TrataRetornoConsulta(Resposta);
}

void TVEZuNFSeProviderWebFisco::TrataRetornoConsultaNFSeporPeriodo(
    TNFSeConsultaNFSeResponse& Resposta) {
  TrataRetornoConsulta(Resposta);
}

// Cancellation answers differently from the other operations: on success "okk" holds a link and
// not "OK".
void TVEZuNFSeProviderWebFisco::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    TRetCancelamento& Ret = Resposta.RetCancelamento();
    const std::string Okk = Texto(Doc->Raiz(), "okk");
    Ret.Situacao = Okk;
    Ret.Link = SemEscapeDeE(Okk);
    // Success is recognised by how the text begins, with case respected. Even a plain "OK" would
    // count as a failure here.
    Resposta.Sucesso = Okk.starts_with("https") || Okk.starts_with("http:") ||
                       Okk.starts_with("www.");
    Ret.Sucesso = Resposta.Sucesso ? "SIM" : "NÃO";
    // Link was filled before the outcome was known, so it is cleared when the text was no link.
    // The text itself stays in Ret.Situacao.
    if (!Resposta.Sucesso) Ret.Link.clear();
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

// PriMax.

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderPriMax::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_PriMax>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderPriMax::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_PriMax>(NFSe, this);
}

// The arguments are those of the WebFisco version. The different action base comes from the PriMax
// profile, and the override is there to create the PriMax class.
std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderPriMax::CriaServicoWebNaUrl(
    TOperacaoNFSe Servico, const std::string& URL) {
  return std::make_unique<TVEZuNFSeXWebservicePriMax>(Componente(), URL, Servico,
                                                      Perfil()->Mensagens.BaseAcaoSoap);
}

}  // namespace NFSe
