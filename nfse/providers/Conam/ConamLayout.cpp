/*
 * Converts between a note in memory and Conam's flat Reg20Item element. On the way out, GeraXml
 * writes the fields one by one through No and adds a Reg30 when a federal tax has a rate. On the
 * way in, LeXml chooses by the root between LeXmlNfse and LeXmlRps, which share the readers of the
 * taker's address and of Reg30 although some of their other tags are spelled differently. The
 * words "CONSUMIDOR" and "EXTERIOR" in place of the taker's document change what is written for
 * the address.
 */
#include <algorithm>
#include <exception>
#include <string>
#include <variant>
#include <vector>

#include "nfse/core/AjusteRetorno.h"
#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/Relogio.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/Conam/Conam.h"
#include "platform/base/DataHora.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

using ST = TnfseSituacaoTributaria;

// The taker's key: "CONSUMIDOR" and "EXTERIOR" as they stand, any other
// document reduced to its digits.
std::string ChaveTomador(const std::string& CpfCnpj) {
  // Blanks around the text are dropped before the comparison, which is exact in letter case. The
  // digits of "12.345.678/0001-95" come out as "12345678000195", the 14 characters CpfCnpTom has
  // room for.
  const std::string Chave = Utf8::Apara(CpfCnpj);
  if (Chave == "CONSUMIDOR" || Chave == "EXTERIOR") return Chave;
  return SomenteDigitos(Chave);
}

std::string UltimosDigitos(const std::string& Texto, size_t Quantos) {
  // Punctuation goes first, then the front is cut: "(11) 3456-7890" with 8 gives "34567890",
  // without the area code. A number with fewer digits is returned whole.
  const std::string Digitos = SomenteDigitos(Texto);
  return Digitos.size() > Quantos ? Digitos.substr(Digitos.size() - Quantos) : Digitos;
}

// A "dd/mm/yyyy" date, 0 when empty; a text that is not a date raises.
TDateTime Data(TElementoXml Pai, const char* Nome) {
  const std::string Texto = TextoDoFilho(Pai, Nome);
  // Zero means no date, and callers test for it before assigning, so a missing tag does not
  // overwrite what the note already holds.
  if (Texto.empty()) return 0;
  return std::get<TDataHoraCampoXml>(LeConteudoTipado(Nome, Texto, tcxDataBR)).Valor;
}

// A "dd/mm/yyyy" moment; the clock's when empty or unreadable.
TDateTime MomentoOuAgora(TElementoXml Pai, const char* Nome) {
  // Unlike the other dates, a bad value here does not stop the reading of the note: the exception
  // is swallowed, and both it and an empty tag end at the current time.
  try {
    if (const TDateTime Momento = Data(Pai, Nome); Momento != 0) return Momento;
  } catch (const std::exception&) {
  }
  return Agora();
}

// The e-mail put at the given position of the note's list.
void InsereEmail(TemailCollection& Lista, size_t Posicao, const std::string& Email) {
  std::vector<std::string> Emails;
  for (size_t I = 0; I < Lista.Count(); ++I) Emails.push_back(Lista.PegaItem(I).emailCC);
  // The position is held to the list's size, because inserting past the end of a vector is
  // undefined. With {a, b}, position 0 gives {x, a, b} and position 5 gives {a, b, x}. The
  // collection is cleared only after the copy is complete.
  Emails.insert(Emails.begin() + static_cast<long>(std::min(Posicao, Emails.size())), Email);
  Lista.Clear();
  for (const std::string& E : Emails) Lista.AdicionaItem().emailCC = E;
}

// The taker's address of both forms.
void LeEnderecoTomador(TElementoXml E, TEndereco& Endereco) {
  Endereco.Endereco = TextoDoFilho(E, "LogTom");
  Endereco.Numero = TextoDoFilho(E, "NumEndTom");
  Endereco.Complemento = TextoDoFilho(E, "ComplEndTom");
  Endereco.Bairro = TextoDoFilho(E, "BairroTom");
  Endereco.xMunicipio = TextoDoFilho(E, "MunTom");
  Endereco.UF = TextoDoFilho(E, "SiglaUFTom");
  Endereco.CEP = TextoDoFilho(E, "CepTom");
}

}  // namespace

// Writer.

std::string TNFSeW_Conam::Cidade(const std::string& Nome) {
  std::string R = Nome;
  // Works byte by byte. In UTF-8 the bytes of an accented letter all lie outside a to z, so they
  // pass unchanged: "Sant'Ana" becomes "SANT ANA" and "São Paulo" becomes "SãO PAULO".
  for (char& C : R) {
    if (C == '\'') C = ' ';
    else if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  }
  return R;
}

void TNFSeW_Conam::No(TElementoXml Pai, TipoCampoXml Tipo, const char* Tag, int Min, int Max,
                      const TValorCampoXml& Valor, const std::string& Descricao) {
  // Appends only when AdicionaNo hands back an element, so a field it declines to create leaves no
  // trace in the parent.
  if (TElementoXml E = AdicionaNo(Tipo, "#1", Tag, Min, Max, 1, Valor, Descricao)) Pai.Adiciona(E);
}

bool TNFSeW_Conam::GeraXml() {
  ConfiguraParametros();
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  // The comma has to be set before the first decimal field is written. It is the counterpart of
  // the comma that the batch totals use.
  Opcoes.DecimalChar = ',';
  // The writer can run without a provider; the line break mark already in the options is then
  // used.
  if (Provider) Opcoes.QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  const std::string Quebra = Opcoes.QuebraLinha;
  // Alerts and document are reset, so a second call on the same writer starts clean and does not
  // add to the first result.
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  TElementoXml Raiz = CriaNo("Reg20Item");
  Documento.DefineRaiz(Raiz);

  const TNFSe& N = NFSe;
  const TDadosTomador& T = N.Tomador;
  const TDadosPrestador& P = N.Prestador;
  const TValores& V = N.Servico.Valores;
  const std::string Chave = ChaveTomador(T.IdentificacaoTomador.CpfCnpj);
  const bool Consumidor = Chave == "CONSUMIDOR", Exterior = Chave == "EXTERIOR";
  const std::string CidadePrestador = Cidade(P.Endereco.xMunicipio);
  // An RPS without a series is sent as "001", so the field is filled even when the note leaves it
  // out.
  const std::string Serie = N.IdentificacaoRps.Serie.empty() ? "001" : N.IdentificacaoRps.Serie;

  No(Raiz, tcxTexto, "TipoNFS", 1, 3, N.IdentificacaoRps.Tipo == TTipoRps::trRPS ? "RPS" : "RPC");
  No(Raiz, tcxTexto, "NumRps", 1, 9, N.IdentificacaoRps.Numero, "Numero do RPS");
  No(Raiz, tcxTexto, "SerRps", 1, 3, Serie, "Serie do RPS");
  No(Raiz, tcxTexto, "DtEmi", 1, 10, FormatDateTime("dd/mm/yyyy", N.DataEmissaoRps));
  // Any kind of withholding other than stNormal is written as "SIM"; the finer distinction does
  // not survive in the layout.
  No(Raiz, tcxTexto, "RetFonte", 1, 3, V.IssRetido == ST::stNormal ? "NAO" : "SIM");
  No(Raiz, tcxTexto, "CodSrv", 1, 5, N.Servico.ItemListaServico);
  // A semicolon in the text stands for a line break: with the profile's mark, "Item A;Item B" is
  // sent with two backslashes between the items.
  No(Raiz, tcxTexto, "DiscrSrv", 1, 4000, SubstituiTexto(N.Servico.Discriminacao, ";", Quebra));
  No(Raiz, tcxDecimal2, "VlNFS", 1, 16, V.ValorServicos);
  No(Raiz, tcxDecimal2, "VlDed", 1, 16, V.ValorDeducoes);
  No(Raiz, tcxTexto, "DiscrDed", 1, 4000, SubstituiTexto(V.JustificativaDeducao, ";", Quebra));
  No(Raiz, tcxDecimal2, "VlBasCalc", 1, 16, V.BaseCalculo);
  No(Raiz, tcxDecimal2, "AlqIss", 1, 5, V.Aliquota);
  No(Raiz, tcxDecimal2, "VlIss", 1, 16, V.ValorIss);
  No(Raiz, tcxDecimal2, "VlIssRet", 1, 16, V.ValorIssRetido);
  No(Raiz, tcxTexto, "CpfCnpTom", 1, 14, Chave);
  No(Raiz, tcxTexto, "RazSocTom", 1, 60, T.RazaoSocial);
  No(Raiz, tcxTexto, "TipoLogtom", 1, 10, T.Endereco.TipoLogradouro);
  No(Raiz, tcxTexto, "LogTom", 1, 60, T.Endereco.Endereco);
  No(Raiz, tcxTexto, "NumEndTom", 1, 10, T.Endereco.Numero);
  No(Raiz, tcxTexto, "ComplEndTom", 1, 60, T.Endereco.Complemento);
  No(Raiz, tcxTexto, "BairroTom", 1, 60, T.Endereco.Bairro);
  // Three cases. A "CONSUMIDOR" takes the provider's city and state, an "EXTERIOR" gets the fixed
  // "EXTERIOR" and "EX", and any other taker its own address. Both special takers have a postal
  // code of eight zeros and a blank municipal registration.
  No(Raiz, tcxTexto, "MunTom", 1, 60,
     Consumidor ? CidadePrestador : Exterior ? std::string("EXTERIOR") : Cidade(T.Endereco.xMunicipio));
  No(Raiz, tcxTexto, "SiglaUFTom", 2, 2,
     Consumidor ? P.Endereco.UF : Exterior ? std::string("EX") : T.Endereco.UF);
  No(Raiz, tcxTexto, "CepTom", 1, 8,
     Consumidor || Exterior ? std::string("00000000") : SomenteDigitos(T.Endereco.CEP));
  // The phone is blanked for a "CONSUMIDOR" alone; a taker abroad keeps the last eight digits of
  // its number.
  No(Raiz, tcxTexto, "Telefone", 1, 10,
     Consumidor ? std::string() : UltimosDigitos(T.Contato.Telefone, 8));
  No(Raiz, tcxTexto, "InscricaoMunicipal", 1, 20,
     Consumidor || Exterior ? std::string() : T.IdentificacaoTomador.InscricaoMunicipal);
  // The place of service is written out when it is the provider's address; for any other setting
  // the whole block is left out.
  if (N.LogradouLocalPrestacaoServico == TLogradouroLocalPrestacaoServico::llpPrestador) {
    No(Raiz, tcxTexto, "TipoLogLocPre", 1, 10, P.Endereco.TipoLogradouro);
    No(Raiz, tcxTexto, "LogLocPre", 1, 60, P.Endereco.Endereco);
    No(Raiz, tcxTexto, "NumEndLocPre", 1, 10, P.Endereco.Numero);
    No(Raiz, tcxTexto, "ComplEndLocPre", 1, 60, P.Endereco.Complemento);
    No(Raiz, tcxTexto, "BairroLocPre", 1, 60, P.Endereco.Bairro);
    No(Raiz, tcxTexto, "MunLocPre", 1, 60, CidadePrestador);
    No(Raiz, tcxTexto, "SiglaUFLocpre", 2, 2, P.Endereco.UF);
    No(Raiz, tcxTexto, "CepLocPre", 1, 8, P.Endereco.CEP);
  }
  No(Raiz, tcxTexto, "Email1", 1, 120, T.Contato.Email);
  const TemailCollection& Emails = N.email();
  // The first two addresses of the note's list become Email2 and Email3, and later ones are not
  // sent. LeXmlRps puts them back at the same positions.
  if (Emails.Count() > 0) No(Raiz, tcxTexto, "Email2", 1, 120, Emails.PegaItem(0).emailCC);
  if (Emails.Count() > 1) No(Raiz, tcxTexto, "Email3", 1, 120, Emails.PegaItem(1).emailCC);
  // The same test that GeraReg30 applies to each tax, so an empty Reg30 is not added. A new tax
  // has to be entered here, in GeraReg30 and in the count of GeraMsgDadosEmite.
  if (V.AliquotaPis > 0 || V.AliquotaCofins > 0 || V.AliquotaCsll > 0 || V.AliquotaInss > 0 ||
      V.AliquotaIr > 0)
    Raiz.Adiciona(GeraReg30());
  return true;
}

TElementoXml TNFSeW_Conam::GeraReg30() {
  const TValores& V = NFSe.Servico.Valores;
  TElementoXml Reg30 = CriaNo("Reg30");
  // The order of the table is the order of the entries in the document. A tax with an amount but
  // no positive rate gets no entry.
  const struct {
    const char* Sigla;
    double Valor, Aliquota;
  } Tributos[] = {{"PIS", V.ValorPis, V.AliquotaPis},
                  {"COFINS", V.ValorCofins, V.AliquotaCofins},
                  {"CSLL", V.ValorCsll, V.AliquotaCsll},
                  {"INSS", V.ValorInss, V.AliquotaInss},
                  {"IR", V.ValorIr, V.AliquotaIr}};
  for (const auto& Tributo : Tributos)
    if (Tributo.Aliquota > 0)
      Reg30.Adiciona(GeraReg30Item(Tributo.Sigla, Tributo.Valor, Tributo.Aliquota));
  return Reg30;
}

// The amount comes before the rate in the parameters but after it in the document. Both are
// doubles, so a call with the two swapped would still compile.
TElementoXml TNFSeW_Conam::GeraReg30Item(const char* Sigla, double Valor, double Aliquota) {
  TElementoXml Item = CriaNo("Reg30Item");
  No(Item, tcxTexto, "TributoSigla", 1, 6, std::string(Sigla));
  No(Item, tcxDecimal2, "TributoAliquota", 1, 5, Aliquota);
  No(Item, tcxDecimal2, "TributoValor", 1, 16, Valor);
  return Item;
}

// Reader.

bool TNFSeR_Conam::LeXml() {
  const TElementoXml Raiz = AbreDocumento();
  // The root is compared by local name, so a prefix does not matter, and the rest is a search in
  // the raw text. A Reg20 around a Reg20Item is thus an NFS-e. A text without any Reg20Item goes
  // to LeXmlRps, which finds nothing to read and still answers true.
  if (Raiz.NomeLocal() != "Reg20Item" && Arquivo.find("Reg20Item") != std::string::npos) {
    tpXML = TTipoXmlNFSe::txmlNFSe;
    return LeXmlNfse(Raiz);
  }
  tpXML = TTipoXmlNFSe::txmlRPS;
  return LeXmlRps(Raiz);
}

bool TNFSeR_Conam::LeXmlNfse(TElementoXml Raiz) {
  TNFSe& N = NFSe;
  N.SituacaoNfse = TStatusNFSe::snNormal;
  // Both names are looked for among the root's own children. If neither is there, the note keeps
  // its values except for the status just set to normal, and the answer is true.
  TElementoXml E = Raiz.FilhoLocal("Reg20Item");
  if (!E) E = Raiz.FilhoLocal("CompNfse");
  if (!E) return true;

  N.Numero = TextoDoFilho(E, "NumNf");
  N.SeriePrestacao = TextoDoFilho(E, "SerNf");
  if (TextoDoFilho(E, "SitNf") == "2") N.SituacaoNfse = TStatusNFSe::snCancelado;
  N.MotivoCancelamento = TextoDoFilho(E, "MotivoCncNf");
  // The issue date can come under either of two tags, with DtEmi preferred. It also becomes the
  // note's Competencia.
  const char* Emissao = TextoDoFilho(E, "DtEmi").empty() ? "DtEmiNf" : "DtEmi";
  if (const TDateTime D = Data(E, Emissao); D != 0) N.DataEmissao = N.Competencia = D;
  // A note issued without an RPS has no RPS date.
  if (const TDateTime D = Data(E, "DtEmiRps"); D != 0) N.DataEmissaoRps = D;
  N.dhRecebimento = MomentoOuAgora(E, "DtHrGerNf");
  N.IdentificacaoRps.Numero = TextoDoFilho(E, "NumRps");
  N.IdentificacaoRps.Serie = TextoDoFilho(E, "SerRps");
  // Made of the RPS number's digits followed by the series: number "123" and series "001" give
  // "123001".
  N.InfID.ID = SomenteDigitos(N.IdentificacaoRps.Numero) + N.IdentificacaoRps.Serie;
  N.CodigoVerificacao = TextoDoFilho(E, "CodVernf");
  N.OptanteSimplesNacional =
      TextoDoFilho(E, "TipoTribPre") == "SN" ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  // A date left blank can arrive as bare slashes. That is not empty, so without this test Data
  // would try to read it and raise.
  if (const std::string Adesao = TextoDoFilho(E, "DtAdeSN"); !Adesao.empty() && Adesao != "/  /")
    N.DataOptanteSimplesNacional = Data(E, "DtAdeSN");

  TDadosPrestador& P = N.Prestador;
  P.RazaoSocial = TextoDoFilho(E, "RazSocPre");
  P.IdentificacaoPrestador.CpfCnpj = TextoDoFilho(E, "CpfCnpjPre");
  P.IdentificacaoPrestador.InscricaoEstadual = TextoDoFilho(E, "IEPr");
  P.IdentificacaoPrestador.InscricaoMunicipal = TextoDoFilho(E, "CodCadBic");
  P.Endereco.Endereco = TextoDoFilho(E, "LogPre");
  P.Endereco.Numero = TextoDoFilho(E, "NumEndPre");
  P.Endereco.Bairro = TextoDoFilho(E, "BairroPre");
  P.Endereco.Complemento = TextoDoFilho(E, "ComplEndPre");
  P.Endereco.xMunicipio = TextoDoFilho(E, "MunPre");
  P.Endereco.CEP = TextoDoFilho(E, "CepPre");
  P.Endereco.UF = TextoDoFilho(E, "SiglaUFPre");

  TDadosServico& S = N.Servico;
  S.Discriminacao = RestauraQuebras(TextoDoFilho(E, "DiscrSrv"));
  // LeItensDiscriminacao takes no argument and works from the note, so the description must
  // already be stored when it is called.
  LeItensDiscriminacao();
  S.ItemListaServico = TextoDoFilho(E, "CodSrv");
  S.xItemListaServico = DescricaoItemServico(S.ItemListaServico);
  const double Retido = DecimalDoFilho(E, "VlIssRet");
  TValoresNfse& VN = N.ValoresNfse;
  VN.ValorLiquidoNfse = DecimalDoFilho(E, "VlNFS");
  // The withheld ISS comes off the note's amount: VlNFS of 1000 with VlIssRet of 50 gives a net
  // value of 950.
  if (Retido > 0) VN.ValorLiquidoNfse -= Retido;
  VN.BaseCalculo = DecimalDoFilho(E, "VlBasCalc");
  VN.Aliquota = DecimalDoFilho(E, "AlqIss");
  VN.ValorIss = DecimalDoFilho(E, "VlIss");

  TValores& V = S.Valores;
  V.ValorServicos = VN.ValorLiquidoNfse;
  V.BaseCalculo = VN.BaseCalculo;
  V.Aliquota = VN.Aliquota;
  V.ValorIssRetido = Retido;
  V.IssRetido = Retido > 0 ? ST::stRetencao : ST::stNormal;
  // When ISS was withheld, the service's own ISS is set to zero and the amount is held in
  // ValorIssRetido; ValoresNfse keeps the VlIss that was sent.
  V.ValorIss = Retido > 0 ? 0 : DecimalDoFilho(E, "VlIss");
  V.ValorDeducoes = DecimalDoFilho(E, "VlDed");
  V.JustificativaDeducao = TextoDoFilho(E, "DiscrDed");

  TDadosTomador& T = N.Tomador;
  T.RazaoSocial = TextoDoFilho(E, "RazSocTom");
  // The NFS-e spells this tag CpfCnpjTom, while the RPS that is written and read back has
  // CpfCnpTom. The two must not be unified.
  T.IdentificacaoTomador.CpfCnpj = TextoDoFilho(E, "CpfCnpjTom");
  LeEnderecoTomador(E, T.Endereco);
  // Has to follow the service values, because LeReg30 works out the note's total from
  // ValorServicos.
  LeReg30(E);
  MontaLinkNFSe();
  return true;
}

bool TNFSeR_Conam::LeXmlRps(TElementoXml Raiz) {
  // A root that is itself the Reg20Item reads from the root.
  TElementoXml E = Raiz.FilhoLocal("Reg20Item");
  if (!E && Raiz.NomeLocal() == "Reg20Item") E = Raiz;
  if (!E) return true;

  TNFSe& N = NFSe;
  N.IdentificacaoRps.Tipo =
      TextoDoFilho(E, "TipoNFS") == "RPS" ? TTipoRps::trRPS : TTipoRps::trNenhum;
  N.IdentificacaoRps.Numero = TextoDoFilho(E, "NumRps");
  N.IdentificacaoRps.Serie = TextoDoFilho(E, "SerRps");
  // The RPS date also sets Competencia, and without a date both stay as they were.
  if (const TDateTime D = Data(E, "DtEmi"); D != 0) N.DataEmissaoRps = N.Competencia = D;

  TDadosServico& S = N.Servico;
  S.ItemListaServico = TextoDoFilho(E, "CodSrv");
  S.Discriminacao = RestauraQuebras(TextoDoFilho(E, "DiscrSrv"));
  LeItensDiscriminacao();
  TValores& V = S.Valores;
  // The reverse of what GeraXml writes, except that a missing RetFonte is also read as withheld,
  // since just an exact "NAO" means normal.
  V.IssRetido = TextoDoFilho(E, "RetFonte") == "NAO" ? ST::stNormal : ST::stRetencao;
  V.ValorServicos = DecimalDoFilho(E, "VlNFS");
  V.ValorDeducoes = DecimalDoFilho(E, "VlDed");
  V.JustificativaDeducao = TextoDoFilho(E, "DiscrDed");
  V.BaseCalculo = DecimalDoFilho(E, "VlBasCalc");
  V.Aliquota = DecimalDoFilho(E, "AlqIss");
  V.ValorIss = DecimalDoFilho(E, "VlIss");
  V.ValorIssRetido = DecimalDoFilho(E, "VlIssRet");

  TDadosTomador& T = N.Tomador;
  T.RazaoSocial = TextoDoFilho(E, "RazSocTom");
  T.IdentificacaoTomador.CpfCnpj = TextoDoFilho(E, "CpfCnpTom");
  T.IdentificacaoTomador.InscricaoMunicipal = TextoDoFilho(E, "InscricaoMunicipal");
  T.Endereco.TipoLogradouro = TextoDoFilho(E, "TipoLogtom");
  LeEnderecoTomador(E, T.Endereco);
  T.Contato.Telefone = TextoDoFilho(E, "Telefone");
  T.Contato.Email = TextoDoFilho(E, "Email1");

  TDadosPrestador& P = N.Prestador;
  P.Endereco.Endereco = TextoDoFilho(E, "LogLocPre");
  N.LogradouLocalPrestacaoServico = P.Endereco.Endereco == T.Endereco.Endereco
                                        ? TLogradouroLocalPrestacaoServico::llpTomador
                                        : TLogradouroLocalPrestacaoServico::llpPrestador;
  P.Endereco.TipoLogradouro = TextoDoFilho(E, "TipoLogLocPre");
  P.Endereco.Numero = TextoDoFilho(E, "NumEndLocPre");
  P.Endereco.Complemento = TextoDoFilho(E, "ComplEndLocPre");
  P.Endereco.Bairro = TextoDoFilho(E, "BairroLocPre");
  P.Endereco.xMunicipio = TextoDoFilho(E, "MunLocPre");
  P.Endereco.UF = TextoDoFilho(E, "SiglaUFLocpre");
  P.Endereco.CEP = TextoDoFilho(E, "CepLocPre");

  // The position moves on only when Email2 was there. With Email3 alone, that address goes to the
  // front of the list, so no gap is left.
  size_t Posicao = 0;
  if (const std::string Email = TextoDoFilho(E, "Email2"); !Email.empty())
    InsereEmail(N.email(), Posicao++, Email);
  if (const std::string Email = TextoDoFilho(E, "Email3"); !Email.empty())
    InsereEmail(N.email(), Posicao, Email);
  LeReg30(E);
  return true;
}

void TNFSeR_Conam::LeReg30(TElementoXml Item) {
  const TElementoXml Reg30 = Item.FilhoLocal("Reg30");
  // Without a Reg30 the federal amounts, RetencoesFederais and ValorTotalNotaFiscal are all left
  // untouched.
  if (!Reg30) return;
  TValores& V = NFSe.Servico.Valores;
  for (const TElementoXml& Tributo : Reg30.Filhos("Reg30Item")) {
    const std::string Sigla = TextoDoFilho(Tributo, "TributoSigla");
    // The two pointers pick the pair of fields that the tax's code belongs to, and both are set
    // together. They stay null for an unknown code, whose entry is then skipped.
    double* Aliquota = nullptr;
    double* Valor = nullptr;
    if (Sigla == "IR") Aliquota = &V.AliquotaIr, Valor = &V.ValorIr;
    else if (Sigla == "PIS") Aliquota = &V.AliquotaPis, Valor = &V.ValorPis;
    else if (Sigla == "COFINS") Aliquota = &V.AliquotaCofins, Valor = &V.ValorCofins;
    else if (Sigla == "CSLL") Aliquota = &V.AliquotaCsll, Valor = &V.ValorCsll;
    else if (Sigla == "INSS") Aliquota = &V.AliquotaInss, Valor = &V.ValorInss;
    if (Aliquota) {
      *Aliquota = DecimalDoFilho(Tributo, "TributoAliquota");
      *Valor = DecimalDoFilho(Tributo, "TributoValor");
    }
    // Recomputed in full after each entry and not accumulated, so nothing is counted twice: PIS of
    // 6.50 gives 6.50, and COFINS of 30.00 after it gives 36.50. The last pass leaves the final
    // sums.
    V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
    V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
  }
}

}  // namespace NFSe
