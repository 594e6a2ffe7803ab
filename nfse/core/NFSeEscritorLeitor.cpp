/*
 * Holds the shared base behaviour of the layouts that write a note as XML or text and of those
 * that read one back into the same note structure. On the writing side, ConfiguraParametros sets
 * the defaults from the provider's parameters, and the helpers then build Ids, document groups,
 * service codes and rates. On the reading side, AbreDocumento is the entry: it loads the service
 * table, has LeArquivo clean and parse Arquivo, and returns the root for a layout to walk. The
 * other reader methods then complete the note held by reference, and some also write switches back
 * into the provider's shared configuration.
 */
#include "nfse/core/NFSeEscritorLeitor.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/RecursosNFSe.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/tables/VEZuNFSeXConversao.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

// Text without digits gives 0, and so does a number too large for int, because from_chars leaves R
// untouched on failure.
int DigitosComoInteiro(std::string_view Texto) {
  const std::string D = SomenteDigitos(Texto);
  int R = 0;
  std::from_chars(D.data(), D.data() + D.size(), R);
  return R;
}

// Pads to at least four digits, so 702 gives "0702"; a larger number keeps all its digits, and
// callers cut the part they need.
std::string QuatroDigitos(int N) {
  char B[16];
  std::snprintf(B, sizeof B, "%04d", N);
  return B;
}

bool TemParametro(IVEZuNFSeXProvider* Provider, std::string_view Nome) {
  return Provider && Provider->PegaConfigGeral().Params.ExisteParametro(Nome);
}

// Turns the parser's EXmlInvalido into an empty result, so callers can treat malformed text as an
// ordinary case; other exceptions still pass through.
std::optional<TArvoreXml> LeSeBemFormado(std::string_view Texto) {
  try {
    return TArvoreXml::Le(Texto);
  } catch (const EXmlInvalido&) {
    return std::nullopt;
  }
}

// The decoding of escaped markup, then every "&" escaped again.
std::string DecodificaEscapes(std::string T) {
  // The "&amp;" pair must come first: a doubly escaped "&amp;lt;" becomes "&lt;" and then "<"
  // within this same loop.
  static const std::pair<const char*, const char*> Basicas[] = {
      {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&#45;", "-"}};
  for (const auto& [De, Para] : Basicas) TrocaTodos(T, De, Para);
  static const std::pair<const char*, const char*> Letras[] = {
      {"aacute", "á"}, {"acirc", "â"}, {"atilde", "ã"}, {"agrave", "à"}, {"eacute", "é"},
      {"ecirc", "ê"},  {"iacute", "í"}, {"oacute", "ó"}, {"otilde", "õ"}, {"ocirc", "ô"},
      {"uacute", "ú"}, {"uuml", "ü"},   {"ccedil", "ç"}};
  static const std::pair<const char*, const char*> Maiusculas[] = {
      {"Aacute", "Á"}, {"Acirc", "Â"}, {"Atilde", "Ã"}, {"Agrave", "À"}, {"Eacute", "É"},
      {"Ecirc", "Ê"},  {"Iacute", "Í"}, {"Oacute", "Ó"}, {"Otilde", "Õ"}, {"Ocirc", "Ô"},
      {"Uacute", "Ú"}, {"Uuml", "Ü"},   {"Ccedil", "Ç"}};
  // One index walks both tables, so Letras and Maiusculas must keep the same length.
  for (size_t I = 0; I < std::size(Letras); ++I) {
    TrocaTodos(T, std::string("&") + Letras[I].first + ";", Letras[I].second);
    TrocaTodos(T, std::string("&") + Maiusculas[I].first + ";", Maiusculas[I].second);
  }
  TrocaTodos(T, "&apos;", "'");
  // Runs last, since the steps above leave bare ampersands that XML refuses: "A &amp; B" became "A
  // & B" and returns to "A &amp; B" here.
  TrocaTodos(T, "&", "&amp;");
  return T;
}

// Accepts a comma or a point as the decimal mark, but no thousands separator: "12,5" gives 12.5,
// while "1.234,56" has two marks once unified and gives 0. Blank text or trailing characters also
// give 0.
double DecimalComVirgula(std::string Valor) {
  std::replace(Valor.begin(), Valor.end(), '.', ',');
  Valor = Utf8::Apara(Valor);
  if (std::count(Valor.begin(), Valor.end(), ',') > 1) return 0;
  std::replace(Valor.begin(), Valor.end(), ',', '.');
  double R = 0;
  const auto [Fim, Erro] = std::from_chars(Valor.data(), Valor.data() + Valor.size(), R);
  if (Valor.empty() || Erro != std::errc() || Fim != Valor.data() + Valor.size()) return 0;
  return R;
}

// A missing name or a value of another JSON type gives 0, so the string "10" is not converted.
double NumeroJson(const nlohmann::json& Objeto, const char* Nome) {
  const auto It = Objeto.find(Nome);
  return It != Objeto.end() && It->is_number() ? It->get<double>() : 0;
}

}  // namespace

// Writer.

bool TNFSeWClass::GeraXml() {
  throw EVEZuNFSeException(NomeClasse() + ".GerarXml, não implementado");
}

std::unique_ptr<TVEZuXmlWriterOptions> TNFSeWClass::CriaOpcoes() {
  return std::make_unique<TXmlWriterOptions>();
}

// Each secret is trimmed before the search, and a blank one is skipped because there is nothing to
// look for.
std::string TNFSeWClass::OcultaSegredos(std::string Texto) const {
  for (const std::string* Segredo : {&Senha, &ChaveAcesso, &ChaveAutoriz, &FraseSecreta}) {
    const std::string Aparado = Utf8::Apara(*Segredo);
    if (!Aparado.empty()) TrocaTodos(Texto, Aparado, "********");
  }
  return Texto;
}

// Uses the Id as it stands, so that must be set first. Digits of the series count too: "Rps_12A"
// gives "12.xml", and "Rps_121" gives "121.xml".
std::string TNFSeWClass::NomeArquivoPadrao() { return SomenteDigitos(NFSe.InfID.ID) + ".xml"; }

// Assigns each setting below afresh, so a value put in one of these fields before the call is
// lost.
void TNFSeWClass::ConfiguraParametros() {
  FormatoEmissao = tcxDataHora;
  FormatoCompetencia = tcxDataHora;
  static constexpr std::pair<std::string_view, int> Modos[] = {
      {"NaoFormatarItemServico", 1},
      {"NaoFormatarItemServicoSemZeroEsquerda", 3},
      {"FormatarItemServicoSemZeroEsquerda", 2},
      {"FormatarItemServicoNaoSeAplica", 4}};
  FormatoItemListaServico = 0;
  // There is no break, so when a provider has several of these parameters the last one in the
  // table wins.
  for (const auto& [Nome, Modo] : Modos)
    if (TemParametro(Provider, Nome)) FormatoItemListaServico = Modo;
  FormatoAliq = TemParametro(Provider, "Aliquota2Casas") ? tcxDecimal2 : tcxDecimal4;
  DivAliq100 = false;
  TamMinExigibilidadeISS = 1;
  TamMaxExigibilidadeISS = 1;
  NrOcorrItemListaServico = 1;
  IdentificarRps = false;
  NamespaceNoRps = true;
}

// The base accepts no setting at all; a layout overrides this for the names it knows and can pass
// the rest here to be refused.
void TNFSeWClass::AplicaAjuste(const TAjusteEscritor& Ajuste) {
  throw EVEZuNFSeException(NomeClasse() + ": ajuste de escritor desconhecido: " + Ajuste.Nome);
}

// An Id from the profile wins. Otherwise number "12" and series "A" give "Rps_12A"; the series is
// appended unfiltered.
void TNFSeWClass::DefineIdRps() {
  NFSe.InfID.ID = !IdRpsPerfil.empty() ? IdRpsPerfil
                                       : "Rps_" + SomenteDigitos(NFSe.IdentificacaoRps.Numero) +
                                             NFSe.IdentificacaoRps.Serie;
}

// Writes the same InfID.ID as DefineIdRps, so whichever of the two runs last decides the Id.
void TNFSeWClass::DefineIdDeclaracao() {
  NFSe.InfID.ID = !IdDeclaracaoPerfil.empty()
                      ? IdDeclaracaoPerfil
                      : "Dec_" + SomenteDigitos(NFSe.IdentificacaoRps.Numero) +
                            NFSe.IdentificacaoRps.Serie;
}

TElementoXml TNFSeWClass::GeraCnpj(const std::string& Cnpj) {
  return AdicionaNo(tcxTexto, "#34", "Cnpj", 14, 14, 1, CaracteresCnpj(Cnpj), "CNPJ(MF)");
}

TElementoXml TNFSeWClass::GeraCpfCnpj(const std::string& CpfCnpj) {
  TElementoXml Grupo = CriaNo("CpfCnpj");
  const std::string Digitos = CaracteresCnpj(CpfCnpj);
  // The length alone chooses the element: 12 or more characters go out as Cnpj, and 11 or fewer,
  // even none, as Cpf.
  if (Digitos.size() > 11)
    Grupo.Adiciona(AdicionaNo(tcxTexto, "#34", "Cnpj", 14, 14, 1, Digitos, "CNPJ(MF)"));
  else
    Grupo.Adiciona(AdicionaNo(tcxTexto, "#34", "Cpf", 11, 11, 1, Digitos, "CPF"));
  return Grupo;
}

// Short codes are first brought to the "NN.NN" form and the mode then reshapes that. "7.02"
// becomes "07.02", which mode 1 gives as "0702", mode 2 as "7.02" and mode 3 as "702". An unknown
// mode acts like 0.
std::string TNFSeWClass::FormataItemListaServico(const std::string& Item, int Formato) const {
  if (Formato == 4) return Item;
  std::string Codigo = Item;
  // Up to five characters covers both "1401" and "14.01"; a longer code skips the padding and dot
  // and goes to the mode as it came.
  if (Item.size() <= 5) {
    const std::string Quatro = QuatroDigitos(DigitosComoInteiro(Item)).substr(0, 4);
    Codigo = Quatro.substr(0, 2) + "." + Quatro.substr(2, 2);
  }
  // Drops a single leading zero and keeps at most four characters after it, which is enough for
  // "7.02".
  const auto SemZero = [](const std::string& T) { return T.starts_with('0') ? T.substr(1, 4) : T; };
  switch (Formato) {
    case 1:
      return SomenteDigitos(Codigo);
    case 2:
      return SemZero(Codigo);
    case 3:
      return SemZero(SomenteDigitos(Codigo));
    default:
      return Codigo;
  }
}

// A rate below 1 is taken as a fraction and raised to a percentage, so 0.05 and 5 both become 5;
// with DivPor100 both come out as 0.05.
double TNFSeWClass::NormalizaAliquota(bool DivPor100, double Aliquota) const {
  if (Aliquota < 1) Aliquota *= 100;
  return DivPor100 ? Aliquota / 100 : Aliquota;
}

void TNFSeWClass::LeUFNomeMunicipio(int32_t CodigoMunicipio, std::string& UF,
                                    std::string& Nome) const {
  // Cleared before the check so that the caller's old values don't survive when there is no table.
  UF.clear();
  Nome.clear();
  if (!IniParams) return;
  UF = IniParams->LeTexto(std::to_string(CodigoMunicipio), "UF");
  Nome = IniParams->LeTexto(std::to_string(CodigoMunicipio), "Nome");
}

std::string TNFSeWClass::TextoGerado() const {
  if (TextoSaida.empty()) return Documento.Texto(false);
  std::string R;
  // The break follows the last line as well.
  for (const std::string& Linha : TextoSaida) R += Linha + QuebraSaida;
  return R;
}

// Reader.

TValorCampoXml TVEZuXmlReader::LeConteudo(TElementoXml No, TipoCampoXml Tipo) const {
  if (!No) return LeConteudoTipado("", "", Tipo);
  return LeConteudoTipado(No.Nome(), Utf8::Apara(No.Texto()), Tipo);
}

std::string TVEZuXmlReader::LeCnpjCpf(TElementoXml No) const {
  const std::string Cnpj = Utf8::Apara(No.Filho("CNPJ").Texto());
  return Cnpj.empty() ? Utf8::Apara(No.Filho("CPF").Texto()) : Cnpj;
}

bool TNFSeRClass::LeXml() {
  throw EVEZuNFSeException(NomeClasse() + ".LerXml, não implementado");
}

// Besides the reader's own mark, this changes the provider's configuration, which others holding
// that provider also see. The parameter is a negative one: its presence turns the printing off.
void TNFSeRClass::ConfiguraParametros() {
  if (!Provider) return;
  TConfigGeral& Geral = Provider->PegaConfigGeral();
  QuebradeLinha = Geral.QuebradeLinha;
  Geral.ImprimeMunicipioPrestacao = !Geral.Params.ExisteParametro("NaoImprimirLocalPrestServ");
}

// A closing InfNfse tag, any letter case, bare or under a usual prefix. Only
// the few characters before each "infnfse>" are looked at, so a note is not
// copied whole.
bool TNFSeRClass::EhNFSe(const std::string& Texto) const {
  constexpr std::string_view Fecho = "infnfse>";
  constexpr size_t AntesDoFecho = 16;  // longer than "</" and any usual prefix
  const auto Minuscula = [](char C) {
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
  };
  const auto Minusculas = [&Minuscula](std::string T) {
    std::transform(T.begin(), T.end(), T.begin(), Minuscula);
    return T;
  };
  const auto Acha = [&](std::string::const_iterator De) {
    return std::search(De, Texto.end(), Fecho.begin(), Fecho.end(),
                       [&Minuscula](char C, char F) { return Minuscula(C) == F; });
  };
  for (auto Achado = Acha(Texto.begin()); Achado != Texto.end(); Achado = Acha(Achado + 1)) {
    const size_t P = static_cast<size_t>(Achado - Texto.begin());
    // The comparison prevents the unsigned subtraction from wrapping when the match is near the
    // start of the text.
    const size_t Inicio = P > AntesDoFecho ? P - AntesDoFecho : 0;
    const std::string_view Trecho(Texto.data() + Inicio, P + Fecho.size() - Inicio);
    // With the prefix removed, a closing tag ends in "/infnfse>"; an opening tag lacks the slash,
    // so the search moves on to the next match.
    if (Minusculas(RemovePrefixosPadrao(Trecho)).ends_with("/infnfse>")) return true;
  }
  return false;
}

// Returns the text together with its tree. When the text doesn't parse, it is decoded and returned
// without a tree, leaving the second attempt to LeArquivo.
TNFSeRClass::TTextoLimpo TNFSeRClass::LimpaComum(const std::string& Texto) const {
  TTextoLimpo R{Texto, LeSeBemFormado(Texto)};
  if (!R.Arvore) {
    R.Texto = DecodificaEscapes(Texto);
    return R;
  }
  // A note escaped inside one element takes that element's place.
  while (R.Arvore->Raiz() && !R.Arvore->Raiz().PrimeiroFilho()) {
    std::string Interno = Utf8::Apara(R.Arvore->Raiz().Texto());
    std::optional<TArvoreXml> Aninhado = LeSeBemFormado(Interno);
    // Ordinary text inside the element ends the loop; several layers of escaped documents are
    // unwrapped one by one.
    if (!Aninhado) break;
    // Text and tree are replaced together, because LeArquivo reuses the tree on the strength of
    // its matching this text.
    R.Texto = std::move(Interno);
    R.Arvore = std::move(Aninhado);
  }
  return R;
}

std::string TNFSeRClass::LimpaTexto(const std::string& Texto) const {
  return AjustaTextoLimpo(LimpaComum(Texto).Texto);
}

// The second parse also serves text that had to be decoded. If that is still malformed,
// EXmlInvalido reaches the caller, with Arquivo already replaced by the cleaned text.
void TNFSeRClass::LeArquivo() {
  TTextoLimpo Limpo = LimpaComum(Arquivo);
  Arquivo = AjustaTextoLimpo(Limpo.Texto);
  if (Limpo.Arvore && Arquivo == Limpo.Texto)
    Documento = std::move(Limpo.Arvore);
  else
    Documento = TArvoreXml::Le(Arquivo);
}

// Loads once per reader, so a later change to IniTabServicos has no effect here. The flag also
// tells DescricaoItemServico that FTabServicos can be dereferenced, so set the two together.
void TNFSeRClass::CarregaTabelaServicos() {
  if (TabServicosCarregada) return;
  FTabServicos =
      &TabelaServicos(Provider ? Utf8::Apara(Provider->PegaConfigGeral().IniTabServicos) : "");
  TabServicosCarregada = true;
}

std::string TNFSeRClass::DescricaoItemServico(const std::string& Codigo) const {
  const std::string Digitos = SomenteDigitos(Codigo);
  // The external table takes precedence and doesn't need CarregaTabelaServicos to have run.
  if (Provider && Provider->PegaConfigGeral().TabServicosExt)
    return BuscaDescricaoServicoTabela(Digitos);
  if (!TabServicosCarregada || Digitos.empty()) return {};
  return FTabServicos->LeTexto(Digitos, "Descricao");
}

std::string TNFSeRClass::FormataItemServico(const std::string& Codigo) const {
  int N = DigitosComoInteiro(Codigo.substr(0, std::min<size_t>(Codigo.size(), 18)));
  // A number below 100 is taken as an item without its subitem and receives subitem 01: "7"
  // becomes 701 and then "07.01". Text without digits ends as "00.01".
  if (N < 100) N = N * 100 + 1;
  const std::string T = QuatroDigitos(N);
  return T.substr(0, 2) + "." + T.substr(2, 2);
}

// A fraction becomes a percentage, 0.02 giving 2, while 2 stays as it is.
double TNFSeRClass::NormalizaAliquota(double Aliquota) const {
  return Aliquota < 1 ? Aliquota * 100 : Aliquota;
}

void TNFSeRClass::LeUFNomeMunicipio(int32_t CodigoMunicipio, std::string& UF,
                                    std::string& Nome) const {
  UF.clear();
  Nome.clear();
  if (!IniParams) return;
  UF = IniParams->LeTexto(std::to_string(CodigoMunicipio), "UF");
  Nome = IniParams->LeTexto(std::to_string(CodigoMunicipio), "Nome");
}

// Splits a service description that carries a list into separate items, leaving the description
// itself unchanged. Two notations are understood: a JSON array, and bracketed fields such as
// "[Descricao=Corte][Quantidade=2]".
void TNFSeRClass::LeItensDiscriminacao() {
  bool Itemizado = false;
  const std::string& Texto = NFSe.Servico.Discriminacao;
  const bool Lista = Texto.find('[') != std::string::npos && Texto.find(']') != std::string::npos &&
                     Texto.find('{') != std::string::npos && Texto.find('}') != std::string::npos;
  if (Lista) {
    Itemizado = true;
    // A quote followed by a colon marks a JSON key and so selects the JSON notation.
    if (Texto.find("\":") != std::string::npos) {
      // Parsed with exceptions off: invalid JSON yields a discarded value, which the next check
      // skips, instead of interrupting the reading.
      const nlohmann::json Lido = nlohmann::json::parse("{\"a\": " + Texto + "}", nullptr, false);
      if (!Lido.is_discarded() && Lido.contains("a") && Lido["a"].is_array()) {
        for (const nlohmann::json& Objeto : Lido["a"]) {
          if (!Objeto.is_object()) continue;
          TItemServicoCollectionItem& Item = NFSe.Servico.ItemServico.AdicionaItem();
          const auto D = Objeto.find("Descricao");
          if (D != Objeto.end() && D->is_string()) Item.Descricao = D->get<std::string>();
          Item.ValorUnitario = NumeroJson(Objeto, "ValorUnitario");
          Item.Quantidade = NumeroJson(Objeto, "Quantidade");
          Item.ValorTotal = NumeroJson(Objeto, "ValorTotal");
        }
      }
    } else {
      size_t Pos = 0;
      // The value after Chave and one character, up to the next "]".
      const auto Le = [&](std::string_view Chave) -> std::optional<std::string> {
        const size_t P = Texto.find(Chave, Pos);
        if (P == std::string::npos) return std::nullopt;
        // Limited to the text's length, since substr throws if the key is the last thing in the
        // text and the start falls beyond it.
        const size_t Inicio = std::min(P + Chave.size() + 1, Texto.size());
        const size_t Fim = Texto.find(']', Inicio);
        Pos = Fim == std::string::npos ? Texto.size() : Fim;
        return Texto.substr(Inicio, Pos - Inicio);
      };
      for (;;) {
        const std::optional<std::string> Descricao = Le("Descricao");
        // A missing or empty description ends the list; the other fields may be absent and then
        // count as empty or 0.
        if (!Descricao || Descricao->empty()) break;
        const std::string ItemServico = Le("ItemServico").value_or("");
        const double Quantidade = DecimalComVirgula(Le("Quantidade").value_or(""));
        const double ValorUnitario = DecimalComVirgula(Le("ValorUnitario").value_or(""));
        const double ValorServico = DecimalComVirgula(Le("ValorServico").value_or(""));
        const double BaseCalculo = DecimalComVirgula(Le("ValorBaseCalculo").value_or(""));
        const double Aliquota = DecimalComVirgula(Le("Aliquota").value_or(""));
        TItemServicoCollectionItem& Item = NFSe.Servico.ItemServico.AdicionaItem();
        Item.Descricao = *Descricao;
        Item.ItemListaServico = ItemServico;
        Item.Quantidade = Quantidade;
        Item.ValorUnitario = ValorUnitario;
        Item.ValorTotal = ValorServico;
        Item.BaseCalculo = BaseCalculo;
        Item.BaseCalculoInss = BaseCalculo;
        Item.Aliquota = Aliquota;
      }
    }
  }
  // Written in both cases, so the value from a previously read note doesn't linger in the shared
  // configuration.
  if (Provider) Provider->PegaConfigGeral().DetalharServico = Itemizado;
}

// Keeps a link already read, then looks for an address in the additional information, and asks the
// note to build one from the provider's settings if neither exists.
void TNFSeRClass::MontaLinkNFSe() {
  if (!NFSe.Link.empty()) return;
  std::string Minusculo = NFSe.OutrasInformacoes;
  // The lowercase copy serves the search alone. It changes byte for byte, so position P also holds
  // in the original, from which the link is cut with its letter case intact. The unsigned char is
  // needed because tolower is undefined for negative values.
  std::transform(Minusculo.begin(), Minusculo.end(), Minusculo.begin(),
                 [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
  size_t P = Minusculo.find("http://");
  if (P == std::string::npos) P = Minusculo.find("https://");
  std::string Link;
  if (P != std::string::npos) {
    // The address runs to the next space, or to the end of the text.
    const size_t Fim = NFSe.OutrasInformacoes.find(' ', P);
    Link = NFSe.OutrasInformacoes.substr(P, Fim == std::string::npos ? std::string::npos : Fim - P);
  } else if (Provider) {
    const TConfigGeral& Geral = Provider->PegaConfigGeral();
    const TConfigWebServices& WS = Provider->PegaConfigWebServices();
    TLinkNFSeParam Param;
    Param.Ambiente = Geral.Ambiente;
    Param.ProLinkURL = WS.Producao.LinkURL;
    Param.HomLinkURL = WS.Homologacao.LinkURL;
    Param.xMunicipio = Geral.xMunicipio;
    Link = NFSe.MontaLink(&Param);
  }
  NFSe.Link = Utf8::Apara(Link);
}

TElementoXml TNFSeRClass::AbreDocumento() {
  // Taken again here, so a mark changed in the configuration after ConfiguraParametros is still
  // honoured.
  if (Provider) QuebradeLinha = Provider->PegaConfigGeral().QuebradeLinha;
  if (Arquivo.empty()) throw EVEZuNFSeException(TextoArquivoXmlNaoCarregado);
  CarregaTabelaServicos();
  LeArquivo();
  const TElementoXml Raiz = Documento->Raiz();
  if (!Raiz) {
    // Discards the rootless tree before raising, so Documento doesn't appear loaded to whoever
    // catches the error.
    Documento.reset();
    throw EVEZuNFSeException(TextoArquivoXmlVazio);
  }
  return Raiz;
}

std::string TNFSeRClass::RestauraQuebras(const std::string& Texto) const {
  return QuebrasDaMarca(Texto, QuebradeLinha);
}

}  // namespace NFSe
