/*
 * Reads the XML of an NFS-e or of a bare DPS back into NFSe. LeXml recognises the kind by the
 * root; a note goes through LeInfNFSe, which reads its own data and then hands the DPS inside it
 * to LeInfDPS, the same method that serves a bare DPS. The order matters because later steps build
 * on earlier ones: the issuer fills the provider before the DPS completes it, the note's values
 * supply the ISS that may be withheld, and the totals come last. Missing groups are skipped and
 * missing elements read as empty text or zero.
 */
#include "nfse/providers/PadraoNacional/PadraoNacional.h"

#include <cctype>
#include <type_traits>
#include <variant>

#include "nfse/core/NFSeException.h"
#include "nfse/tables/Paises.h"
#include "platform/base/Documentos.h"

namespace NFSe {

namespace {

// The value read as T: numbers converted, texts as they are; any other
// kind (an empty element reads as the integer 0) as T's empty value.
template <class T>
T Valor(const TValorCampoXml& Lido) {
  // The branch is chosen at compile time for each kind in the variant, since a text could not be
  // cast to a number. An absent element, read as the integer 0, gives an empty string for T =
  // std::string rather than "0", and 0.0 for double.
  return std::visit(
      [](const auto& V) -> T {
        using U = std::decay_t<decltype(V)>;
        if constexpr (std::is_same_v<T, std::string>) {
          if constexpr (std::is_same_v<U, std::string>) return V;
          return T();
        } else if constexpr (std::is_arithmetic_v<U>) {
          return static_cast<T>(V);
        } else {
          return T();
        }
      },
      Lido);
}

// True for text without a single visible character; LeXml uses it to refuse an input of blanks and
// line ends before parsing.
bool Vazio(const std::string& T) { return T.find_first_not_of(" \t\r\n") == std::string::npos; }

// Into the field only while it is empty, when Somente is set.
void Atribui(std::string& Campo, const std::string& Lido, bool SomenteVazio) {
  // Without the flag the text read replaces the field even when it is empty, so an absent element
  // clears the old content. With the flag a field holding "A" keeps it whatever the XML brings.
  if (!SomenteVazio || Campo.empty()) Campo = Lido;
}

}  // namespace

// Reads the child called Nome. An empty No is allowed and gives the same result as a missing
// child, an empty string, so callers need not test each element.
std::string TNFSeR_PadraoNacional::LeTexto(TElementoXml No, const char* Nome) const {
  return Valor<std::string>(LeConteudo(No ? No.Filho(Nome) : TElementoXml(), tcxTexto));
}

// A missing element and a written zero both come back as 0, so callers cannot tell them apart.
double TNFSeR_PadraoNacional::LeDecimal(TElementoXml No, const char* Nome) const {
  return Valor<double>(LeConteudo(No ? No.Filho(Nome) : TElementoXml(), tcxDecimal2));
}

// Also used on municipality codes that are read as text elsewhere, because LeUFNomeMunicipio takes
// the code as a number.
int32_t TNFSeR_PadraoNacional::LeInteiro(TElementoXml No, const char* Nome) const {
  return Valor<int32_t>(LeConteudo(No ? No.Filho(Nome) : TElementoXml(), tcxInteiro));
}

// Tipo tells a plain date from a date with time. If what was read is not a date value, as with a
// missing element, the result is 0.
TDateTime TNFSeR_PadraoNacional::LeData(TElementoXml No, const char* Nome,
                                         TipoCampoXml Tipo) const {
  const TValorCampoXml Lido = LeConteudo(No ? No.Filho(Nome) : TElementoXml(), Tipo);
  if (const auto* D = std::get_if<TDataHoraCampoXml>(&Lido)) return D->Valor;
  return 0;
}

// Takes the XML from Arquivo and throws EVEZuNFSeException when it is blank, has no root or has a
// root of another kind. On success NFSe is filled in and tpXML tells what was read.
bool TNFSeR_PadraoNacional::LeXml() {
  if (Vazio(Arquivo)) throw EVEZuNFSeException(TextoArquivoXmlNaoCarregado);
  CarregaTabelaServicos();
  LeArquivo();
  const TElementoXml Raiz = Documento->Raiz();
  if (!Raiz) throw EVEZuNFSeException(TextoArquivoXmlVazio);
  // The root tells the kind: an NFS-e holds the DPS it was issued from.
  const std::string NomeRaiz = Raiz.NomeLocal();
  // Name and inner element must both match. A root called NFSe without infNFSe ends in the
  // exception below, just like a foreign document.
  if (NomeRaiz == "NFSe" && Raiz.Filho("infNFSe")) {
    tpXML = TTipoXmlNFSe::txmlNFSe;
    LeInfNFSe(Raiz);
    MontaLinkNFSe();
  } else if (NomeRaiz == "DPS" && Raiz.Filho("infDPS")) {
    tpXML = TTipoXmlNFSe::txmlRPS;
    LeInfDPS(Raiz.Filho("infDPS"));
  } else {
    throw EVEZuNFSeException("O arquivo não é uma DPS nem uma NFS-e: " + NomeRaiz);
  }
  // Releases the tree once everything needed has been copied into NFSe; elements taken from it
  // must not be used after this point.
  Documento.reset();
  return true;
}

// Reads the issued note in three stages: its own header, the issuer and calculated values, then
// the DPS it contains. The totals are worked out at the end, since they use amounts that LeInfDPS
// brings in.
void TNFSeR_PadraoNacional::LeInfNFSe(TElementoXml Raiz) {
  const TElementoXml No = Raiz.Filho("infNFSe");
  if (!No) return;
  TinfNFSe& I = NFSe.infNFSe;
  // The converters ask for this flag, but it is not consulted in this method: what they return is
  // taken as it is. The other reading methods treat it the same way.
  bool Ok = false;
  // The attribute holds letters before the number, and just the digits are kept. This value later
  // becomes the verification code.
  I.ID = SomenteDigitos(No.Atributo("Id"));
  I.xLocEmi = LeTexto(No, "xLocEmi");
  I.xLocPrestacao = LeTexto(No, "xLocPrestacao");
  I.nNFSe = LeTexto(No, "nNFSe");
  I.cLocIncid = LeInteiro(No, "cLocIncid");
  I.xLocIncid = LeTexto(No, "xLocIncid");
  I.xTribNac = LeTexto(No, "xTribNac");
  I.xTribMun = LeTexto(No, "xTribMun");
  I.xNBS = LeTexto(No, "xNBS");
  I.verAplic = LeTexto(No, "verAplic");
  I.ambGer = ConverteCodigoParaAmbienteGerador(Ok, LeTexto(No, "ambGer"));
  I.tpEmis = ConverteCodigoParaTipoEmissaoNFSe(Ok, LeTexto(No, "tpEmis"));
  I.procEmi = ConverteCodigoParaProcessoEmissao(Ok, LeTexto(No, "procEmi"));
  I.cStat = LeInteiro(No, "cStat");
  I.dhProc = LeData(No, "dhProc", tcxDataHora);
  I.nDFSe = LeTexto(No, "nDFSe");

  // The place of incidence is known to the note and not read from the DPS, so it is copied into
  // the service from here.
  NFSe.Servico.MunicipioIncidencia = I.cLocIncid;
  NFSe.Servico.xMunicipioIncidencia = I.xLocIncid;
  // Both calls must come before LeInfDPS. LePessoa completes a provider already filled by the
  // issuer, LeSubstituicao appends to the text set by LeValoresNFSe, and LeValores takes the
  // withheld ISS from the value read there.
  LeEmitente(No.Filho("emit"));
  LeValoresNFSe(No.Filho("valores"));
  // A note without a DPS passes an empty element, and LeInfDPS returns at once; the provider then
  // keeps the issuer's data.
  const TElementoXml Dps = No.Filho("DPS");
  LeInfDPS(Dps ? Dps.Filho("infDPS") : TElementoXml());
  NFSe.Numero = I.nNFSe;
  NFSe.CodigoVerificacao = I.ID;

  TValores& V = NFSe.Servico.Valores;
  // The conditional discount does not reduce the tax base. With services of 1000, deductions of
  // 200, an unconditional discount of 50 and a conditional one of 10, the base is 1000 - 200 - 50
  // = 750.
  V.BaseCalculo = V.ValorServicos - V.ValorDeducoes - V.DescontoIncondicionado;
  // The five amounts were copied by LeValores from the federal tax group; those that the XML did
  // not bring add 0 on a fresh NFSe.
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
  // The note's own net value (vLiq), when it has one, is what was issued.
  V.ValorLiquidoNfse = I.valores.ValorLiquidoNfse != 0
                           ? I.valores.ValorLiquidoNfse
                           : V.ValorServicos - V.RetencoesFederais - V.OutrasRetencoes -
                                 V.ValorIssRetido - V.DescontoIncondicionado -
                                 V.DescontoCondicionado;
  // Takes off both discounts but neither deductions nor withholdings: 1000 - 10 - 50 = 940 with
  // the same figures.
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
}

// Stores the issuer in infNFSe.emit and copies it over the provider. The copy replaces what was
// there, whereas the later pass over "prest" fills gaps alone, so the issuer's data prevails over
// the DPS.
void TNFSeR_PadraoNacional::LeEmitente(TElementoXml No) {
  if (!No) return;
  TDadosPessoa& E = NFSe.infNFSe.emit;
  E.Identificacao.CpfCnpj = LeCnpjCpf(No);
  E.Identificacao.InscricaoMunicipal = LeTexto(No, "IM");
  E.RazaoSocial = LeTexto(No, "xNome");
  E.NomeFantasia = LeTexto(No, "xFant");
  if (const TElementoXml End = No.Filho("enderNac")) {
    E.Endereco.Endereco = LeTexto(End, "xLgr");
    E.Endereco.Numero = LeTexto(End, "nro");
    E.Endereco.Complemento = LeTexto(End, "xCpl");
    E.Endereco.Bairro = LeTexto(End, "xBairro");
    E.Endereco.CodigoMunicipio = LeTexto(End, "cMun");
    E.Endereco.UF = LeTexto(End, "UF");
    E.Endereco.CEP = LeTexto(End, "CEP");
    // The city name is looked up from the municipality code. The state found along with it is used
    // just when the XML has no UF.
    std::string Uf, Nome;
    LeUFNomeMunicipio(LeInteiro(End, "cMun"), Uf, Nome);
    E.Endereco.xMunicipio = Nome;
    if (E.Endereco.UF.empty()) E.Endereco.UF = Uf;
  }
  E.Contato.Telefone = LeTexto(No, "fone");
  E.Contato.Email = LeTexto(No, "email");

  TDadosPrestador& P = NFSe.Prestador;
  P.IdentificacaoPrestador.CpfCnpj = E.Identificacao.CpfCnpj;
  P.IdentificacaoPrestador.InscricaoMunicipal = E.Identificacao.InscricaoMunicipal;
  P.RazaoSocial = E.RazaoSocial;
  P.NomeFantasia = E.NomeFantasia;
  P.Endereco.Endereco = E.Endereco.Endereco;
  P.Endereco.Numero = E.Endereco.Numero;
  P.Endereco.Complemento = E.Endereco.Complemento;
  P.Endereco.Bairro = E.Endereco.Bairro;
  P.Endereco.CodigoMunicipio = E.Endereco.CodigoMunicipio;
  P.Endereco.xMunicipio = E.Endereco.xMunicipio;
  P.Endereco.UF = E.Endereco.UF;
  P.Endereco.CEP = E.Endereco.CEP;
  P.Contato.Telefone = E.Contato.Telefone;
  P.Contato.Email = E.Contato.Email;
}

// Reads what was calculated for the note. OutrasInformacoes is assigned here, not appended to, so
// a call after LeSubstituicao would wipe out the line about the replaced note.
void TNFSeR_PadraoNacional::LeValoresNFSe(TElementoXml No) {
  if (!No) return;
  TValoresNfse& V = NFSe.infNFSe.valores;
  V.vCalcDR = LeDecimal(No, "vCalcDR");
  V.tpBM = LeTexto(No, "tpBM");
  V.vCalcBM = LeDecimal(No, "vCalcBM");
  V.BaseCalculo = LeDecimal(No, "vBC");
  V.Aliquota = LeDecimal(No, "pAliqAplic");
  V.ValorIss = LeDecimal(No, "vISSQN");
  V.vTotalRet = LeDecimal(No, "vTotalRet");
  V.ValorLiquidoNfse = LeDecimal(No, "vLiq");
  NFSe.OutrasInformacoes = RestauraQuebras(LeTexto(No, "xOutInf"));
  // Rate and tax are mirrored into the service values, as LeValores reads the DPS rate into
  // tribMun.pAliq and leaves these two alone.
  NFSe.Servico.Valores.Aliquota = V.Aliquota;
  NFSe.Servico.Valores.ValorIss = V.ValorIss;
}

// Shared by both kinds of document. Groups that are absent leave their part of NFSe as it was,
// while single elements are assigned even when missing.
void TNFSeR_PadraoNacional::LeInfDPS(TElementoXml No) {
  if (!No) return;
  bool Ok = false;
  // The prefix is dropped on reading: an identifier that the writer composed as "DPS" plus 42
  // digits comes back as the 42 digits.
  NFSe.InfID.ID = SomenteDigitos(No.Atributo("Id"));
  NFSe.DataEmissao = LeData(No, "dhEmi", tcxDataHora);
  NFSe.verAplic = LeTexto(No, "verAplic");
  NFSe.IdentificacaoRps.Serie = LeTexto(No, "serie");
  NFSe.IdentificacaoRps.Numero = LeTexto(No, "nDPS");
  NFSe.Competencia = LeData(No, "dCompet", tcxData);
  NFSe.tpEmit = ConverteCodigoParaTipoEmitente(Ok, LeTexto(No, "tpEmit"));
  LeSubstituicao(No.Filho("subst"));
  // Provider data passes with true and fills gaps; taker and intermediary pass with false and are
  // overwritten. The tax regime sits inside "prest" and is read from there.
  if (const TElementoXml P = No.Filho("prest")) {
    TDadosPrestador& D = NFSe.Prestador;
    LePessoa(P, D.IdentificacaoPrestador, D.RazaoSocial, D.Endereco, D.Contato, true);
    LeRegimeTributacao(P.Filho("regTrib"));
  }
  if (const TElementoXml T = No.Filho("toma")) {
    TDadosTomador& D = NFSe.Tomador;
    LePessoa(T, D.IdentificacaoTomador, D.RazaoSocial, D.Endereco, D.Contato, false);
  }
  if (const TElementoXml I = No.Filho("interm")) {
    TDadosIntermediario& D = NFSe.Intermediario;
    LePessoa(I, D.Identificacao, D.RazaoSocial, D.Endereco, D.Contato, false);
  }
  LeServico(No.Filho("serv"));
  LeValores(No.Filho("valores"));
}

// Reads the substitution group and leaves a trace of the replaced note in two other fields, its
// number and the additional information.
void TNFSeR_PadraoNacional::LeSubstituicao(TElementoXml No) {
  if (!No) return;
  bool Ok = false;
  TSubstituicao& S = NFSe.subst;
  S.chSubstda = LeTexto(No, "chSubstda");
  S.cMotivo = ConverteCodigoParaMotivoSubstituicao(Ok, LeTexto(No, "cMotivo"));
  S.xMotivo = LeTexto(No, "xMotivo");
  // The number of the replaced note is cut out of its key: 13 characters from index 23, the 24th
  // to the 36th. The size test keeps substr from throwing std::out_of_range on a key shorter than
  // that, and the number is then empty.
  NFSe.NfseSubstituida = S.chSubstda.size() > 23 ? S.chSubstda.substr(23, 13) : std::string();
  // Appended, so that the information already read from the note stays in front of it.
  NFSe.OutrasInformacoes += "\r\nChave da NFSe Substituida: " + S.chSubstda;
}

// Fills the fields of whichever person the caller passes by reference, which lets one method serve
// provider, taker, intermediary and supplier. With Prestador set, document, registration, name and
// contact keep what they already hold; CAEPF, which LeEmitente does not read, is taken from here
// in every case.
void TNFSeR_PadraoNacional::LePessoa(TElementoXml No, TIdentificacao& Identificacao,
                                     std::string& Nome, TEndereco& Endereco, TContato& Contato,
                                     bool Prestador) {
  bool Ok = false;
  std::string Documento = LeCnpjCpf(No);
  // Mirrors the choice made when writing: a CPF or CNPJ ends the search, then NIF, and the reason
  // code is read when both are missing. The fields of the branches not taken are left untouched.
  if (!Documento.empty()) {
    Atribui(Identificacao.CpfCnpj, Documento, Prestador);
  } else if (const std::string Nif = LeTexto(No, "NIF"); !Nif.empty()) {
    Identificacao.Nif = Nif;
  } else {
    Identificacao.cNaoNIF = ConverteCodigoParaMotivoNaoNif(Ok, LeTexto(No, "cNaoNIF"));
  }
  Identificacao.CAEPF = LeTexto(No, "CAEPF");
  Atribui(Identificacao.InscricaoMunicipal, LeTexto(No, "IM"), Prestador);
  Atribui(Nome, LeTexto(No, "xNome"), Prestador);
  LeEndereco(No.Filho("end"), Endereco, Prestador);
  Atribui(Contato.Telefone, LeTexto(No, "fone"), Prestador);
  Atribui(Contato.Email, LeTexto(No, "email"), Prestador);
}

// Reads the national or the foreign form and then the street fields, which stand beside that group
// and not inside it. If neither group is there, the street is still read.
void TNFSeR_PadraoNacional::LeEndereco(TElementoXml No, TEndereco& Endereco, bool Prestador) {
  if (!No) return;
  if (const TElementoXml Nac = No.Filho("endNac")) {
    Atribui(Endereco.CodigoMunicipio, LeTexto(Nac, "cMun"), Prestador);
    Atribui(Endereco.CEP, LeTexto(Nac, "CEP"), Prestador);
    std::string Uf, Nome;
    // The national form carries just the code, so name and state come from the lookup. The name is
    // replaced even for the provider; the state fills a blank one.
    LeUFNomeMunicipio(LeInteiro(Nac, "cMun"), Uf, Nome);
    Endereco.xMunicipio = Nome;
    if (Endereco.UF.empty()) Endereco.UF = Uf;
  } else if (const TElementoXml Ext = No.Filho("endExt")) {
    // The country follows the same fill-the-gap rule as the texts, but it is a number, so 0 stands
    // for empty and Atribui cannot be used.
    if (!Prestador || Endereco.CodigoPais == 0)
      Endereco.CodigoPais = ConverteSiglaIsoParaPais(LeTexto(Ext, "cPais"));
    Atribui(Endereco.CEP, LeTexto(Ext, "cEndPost"), Prestador);
    Atribui(Endereco.xMunicipio, LeTexto(Ext, "xCidade"), Prestador);
    Atribui(Endereco.UF, LeTexto(Ext, "xEstProvReg"), Prestador);
  }
  Atribui(Endereco.Endereco, LeTexto(No, "xLgr"), Prestador);
  Atribui(Endereco.Numero, LeTexto(No, "nro"), Prestador);
  Atribui(Endereco.Complemento, LeTexto(No, "xCpl"), Prestador);
  Atribui(Endereco.Bairro, LeTexto(No, "xBairro"), Prestador);
}

// Counterpart of GeraEnderecoSimples for works and events. The postal code is read directly first
// and then replaced by cEndPost if the foreign group exists. Fields are overwritten without
// conditions.
void TNFSeR_PadraoNacional::LeEnderecoSimples(TElementoXml No, TEndereco& Endereco) {
  if (!No) return;
  Endereco.CEP = LeTexto(No, "CEP");
  if (const TElementoXml Ext = No.Filho("endExt")) {
    Endereco.CEP = LeTexto(Ext, "cEndPost");
    Endereco.xMunicipio = LeTexto(Ext, "xCidade");
    Endereco.UF = LeTexto(Ext, "xEstProvReg");
  }
  Endereco.Endereco = LeTexto(No, "xLgr");
  Endereco.Numero = LeTexto(No, "nro");
  Endereco.Complemento = LeTexto(No, "xCpl");
  Endereco.Bairro = LeTexto(No, "xBairro");
}

// The special regime needs Provider to translate its code; without one the field keeps its former
// value.
void TNFSeR_PadraoNacional::LeRegimeTributacao(TElementoXml No) {
  if (!No) return;
  bool Ok = false;
  NFSe.OptanteSN = ConverteCodigoParaOpcaoSimples(Ok, LeTexto(No, "opSimpNac"));
  NFSe.RegimeApuracaoSN = ConverteCodigoParaRegimeApuracaoSn(Ok, LeTexto(No, "regApTribSN"));
  if (Provider)
    NFSe.RegimeEspecialTributacao =
        Provider->DecodificaRegimeEspecialTributacao(Ok, LeTexto(No, "regEspTrib"));
}

// Each group under "serv" is tested before use, so a group missing from the XML leaves the
// matching part of the service unchanged.
void TNFSeR_PadraoNacional::LeServico(TElementoXml No) {
  if (!No) return;
  bool Ok = false;
  TDadosServico& S = NFSe.Servico;
  if (const TElementoXml L = No.Filho("locPrest")) {
    S.CodigoMunicipio = LeTexto(L, "cLocPrestacao");
    std::string Uf, Nome;
    // Name and state are not in the element and come from the lookup by code, then are joined as
    // "name/UF".
    LeUFNomeMunicipio(LeInteiro(L, "cLocPrestacao"), Uf, Nome);
    S.MunicipioPrestacaoServico = Nome + "/" + Uf;
    // The writer leaves the country out for services in Brazil, so the converter often receives an
    // empty text here.
    S.CodigoPais = ConverteSiglaIsoParaPais(LeTexto(L, "cPaisPrestacao"));
  }
  if (const TElementoXml C = No.Filho("cServ")) {
    S.ItemListaServico = LeTexto(C, "cTribNac");
    // The description is not in the DPS; it is looked up from the code just read, so the code must
    // be assigned first.
    S.xItemListaServico = DescricaoItemServico(S.ItemListaServico);
    S.CodigoTributacaoMunicipio = LeTexto(C, "cTribMun");
    S.Discriminacao = RestauraQuebras(LeTexto(C, "xDescServ"));
    // Takes no argument, so what it works on has to be in the members already; keep it after the
    // assignment to Discriminacao.
    LeItensDiscriminacao();
    S.CodigoNbs = LeTexto(C, "cNBS");
    S.CodigoInterContrib = LeTexto(C, "cIntContrib");
  }
  if (const TElementoXml E = No.Filho("comExt")) {
    TComExterior& X = S.comExt;
    X.mdPrestacao = ConverteCodigoParaModoPrestacao(Ok, LeTexto(E, "mdPrestacao"));
    X.vincPrest = ConverteCodigoParaVinculoPrestacao(Ok, LeTexto(E, "vincPrest"));
    X.tpMoeda = LeInteiro(E, "tpMoeda");
    X.vServMoeda = LeDecimal(E, "vServMoeda");
    X.mecAFComexP = ConverteCodigoParaMecanismoPrestador(Ok, LeTexto(E, "mecAFComexP"));
    X.mecAFComexT = ConverteCodigoParaMecanismoTomador(Ok, LeTexto(E, "mecAFComexT"));
    X.movTempBens = ConverteCodigoParaMovimentacaoBens(Ok, LeTexto(E, "movTempBens"));
    X.nDI = LeTexto(E, "nDI");
    X.nRE = LeTexto(E, "nRE");
    X.mdic = LeInteiro(E, "mdic");
  }
  if (const TElementoXml L = No.Filho("lsadppu")) {
    S.Locacao.categ = ConverteCodigoParaCategoriaServico(Ok, LeTexto(L, "categ"));
    S.Locacao.objeto = ConverteCodigoParaObjetoLocacao(Ok, LeTexto(L, "objeto"));
    S.Locacao.extensao = LeTexto(L, "extensao");
    S.Locacao.nPostes = LeInteiro(L, "nPostes");
  }
  // Work code, registration and address are read side by side, although the writer puts in just
  // one of them. Those absent come back blank, which lets GeraObra make the same choice again.
  if (const TElementoXml O = No.Filho("obra")) {
    NFSe.ConstrucaoCivil.CodigoObra = LeTexto(O, "cObra");
    NFSe.ConstrucaoCivil.inscImobFisc = LeTexto(O, "inscImobFisc");
    LeEnderecoSimples(O.Filho("end"), NFSe.ConstrucaoCivil.Endereco);
  }
  if (const TElementoXml A = No.Filho("atvEvento")) {
    S.Evento.xNome = LeTexto(A, "xNome");
    S.Evento.dtIni = LeData(A, "dtIni", tcxData);
    S.Evento.dtFim = LeData(A, "dtFim", tcxData);
    S.Evento.idAtvEvt = LeTexto(A, "idAtvEvt");
    LeEnderecoSimples(A.Filho("end"), S.Evento.Endereco);
  }
  if (const TElementoXml R = No.Filho("explRod")) {
    TExplRod& X = S.explRod;
    X.categVeic = ConverteCodigoParaCategoriaVeiculo(Ok, LeTexto(R, "categVeic"));
    X.nEixos = LeInteiro(R, "nEixos");
    // Just "2" gives erd2; any other text, or none, gives erd1.
    X.rodagem = LeTexto(R, "rodagem") == "2" ? TExplRodRodagem::erd2 : TExplRodRodagem::erd1;
    X.sentido = LeTexto(R, "sentido");
    X.placa = LeTexto(R, "placa");
    X.codAcessoPed = LeTexto(R, "codAcessoPed");
    X.codContrato = LeTexto(R, "codContrato");
  }
  if (const TElementoXml I = No.Filho("infoCompl")) {
    S.infoCompl.idDocTec = LeTexto(I, "idDocTec");
    S.infoCompl.docRef = LeTexto(I, "docRef");
    S.infoCompl.xInfComp = LeTexto(I, "xInfComp");
  }
}

// Reads price, discounts, deductions and taxes. Several tax amounts are stored twice, in the
// detailed groups and in the general fields of V, because LeInfNFSe adds up the general ones.
void TNFSeR_PadraoNacional::LeValores(TElementoXml No) {
  if (!No) return;
  bool Ok = false;
  TValores& V = NFSe.Servico.Valores;
  if (const TElementoXml P = No.Filho("vServPrest")) {
    V.ValorRecebido = LeDecimal(P, "vReceb");
    V.ValorServicos = LeDecimal(P, "vServ");
  }
  if (const TElementoXml D = No.Filho("vDescCondIncond")) {
    V.DescontoIncondicionado = LeDecimal(D, "vDescIncond");
    V.DescontoCondicionado = LeDecimal(D, "vDescCond");
  }
  if (const TElementoXml D = No.Filho("vDedRed")) {
    V.PercentualDeducao = LeDecimal(D, "pDR");
    V.ValorDeducoes = LeDecimal(D, "vDR");
    if (const TElementoXml Lista = D.Filho("documentos")) {
      for (const TElementoXml& Doc : Lista.Filhos("docDedRed")) {
        // The new item comes back by reference, so filling Item fills the entry in the list. The
        // possible references of the document are read one after another without choosing; those
        // absent stay blank.
        TDocDeducaoCollectionItem& Item = V.DocDeducao.AdicionaItem();
        Item.chNFSe = LeTexto(Doc, "chNFSe");
        Item.chNFe = LeTexto(Doc, "chNFe");
        if (const TElementoXml M = Doc.Filho("NFSeMun")) {
          Item.NFSeMun.cMunNFSeMun = LeTexto(M, "cMunNFSeMun");
          Item.NFSeMun.nNFSeMun = LeTexto(M, "nNFSeMun");
          Item.NFSeMun.cVerifNFSeMun = LeTexto(M, "cVerifNFSeMun");
        }
        if (const TElementoXml N = Doc.Filho("NFNFS")) {
          Item.NFNFS.nNFS = LeTexto(N, "nNFS");
          Item.NFNFS.modNFS = LeTexto(N, "modNFS");
          Item.NFNFS.serieNFS = LeTexto(N, "serieNFS");
        }
        Item.nDocFisc = LeTexto(Doc, "nDocFisc");
        Item.nDoc = LeTexto(Doc, "nDoc");
        Item.tpDedRed = ConverteCodigoParaTipoDeducao(Ok, LeTexto(Doc, "tpDedRed"));
        Item.xDescOutDed = LeTexto(Doc, "xDescOutDed");
        Item.dtEmiDoc = LeData(Doc, "dtEmiDoc", tcxData);
        Item.vDedutivelRedutivel = LeDecimal(Doc, "vDedutivelRedutivel");
        Item.vDeducaoReducao = LeDecimal(Doc, "vDeducaoReducao");
        if (const TElementoXml F = Doc.Filho("fornec"))
          LePessoa(F, Item.fornec.Identificacao, Item.fornec.Nome, Item.fornec.Endereco,
                   Item.fornec.Contato, false);
      }
    }
  }
  const TElementoXml Trib = No.Filho("trib");
  // Without "trib" the reading stops here, and neither the withholding status nor the federal
  // amounts are touched.
  if (!Trib) return;
  if (const TElementoXml M = Trib.Filho("tribMun")) {
    TtribMun& T = V.tribMun;
    T.tribISSQN = ConverteCodigoParaTributacaoIssqn(Ok, LeTexto(M, "tribISSQN"));
    T.cPaisResult = ConverteSiglaIsoParaPais(LeTexto(M, "cPaisResult"));
    if (const TElementoXml B = M.Filho("BM")) {
      T.tpBM = ConverteCodigoParaTipoBeneficio(Ok, LeTexto(B, "tpBM"));
      T.nBM = LeTexto(B, "nBM");
      T.vRedBCBM = LeDecimal(B, "vRedBCBM");
      T.pRedBCBM = LeDecimal(B, "pRedBCBM");
    }
    if (const TElementoXml S = M.Filho("exigSusp")) {
      T.tpSusp = ConverteCodigoParaTipoSuspensao(Ok, LeTexto(S, "tpSusp"));
      T.nProcesso = LeTexto(S, "nProcesso");
    }
    T.tpImunidade = ConverteCodigoParaTipoImunidade(Ok, LeTexto(M, "tpImunidade"));
    T.pAliq = LeDecimal(M, "pAliq");
    T.tpRetISSQN = ConverteCodigoParaRetencaoIssqn(Ok, LeTexto(M, "tpRetISSQN"));
    // Withheld by the taker or the intermediary.
    if (T.tpRetISSQN != TRetencaoIssqn::riq1) {
      V.IssRetido = TnfseSituacaoTributaria::stRetencao;
      // The withheld amount is the ISS calculated for the note, read earlier by LeValoresNFSe.
      // With vISSQN at 40 and tpRetISSQN other than riq1, 40 is withheld and comes off the
      // computed net value.
      V.ValorIssRetido = NFSe.infNFSe.valores.ValorIss;
    } else {
      V.IssRetido = TnfseSituacaoTributaria::stNormal;
      // Set to zero explicitly so that no earlier amount lowers the net value when nothing is
      // withheld.
      V.ValorIssRetido = 0;
    }
  }
  if (const TElementoXml F = Trib.Filho("tribFed")) {
    TtribFed& T = V.tribFed;
    if (const TElementoXml P = F.Filho("piscofins")) {
      T.CST = ConverteCodigoParaCstPisCofinsNFSe(Ok, LeTexto(P, "CST"));
      T.vBCPisCofins = LeDecimal(P, "vBCPisCofins");
      T.pAliqPis = LeDecimal(P, "pAliqPis");
      T.pAliqCofins = LeDecimal(P, "pAliqCofins");
      T.vPis = LeDecimal(P, "vPis");
      T.vCofins = LeDecimal(P, "vCofins");
      T.tpRetPisCofins = ConverteCodigoParaRetencaoPisCofins(Ok, LeTexto(P, "tpRetPisCofins"));
      // These two feed RetencoesFederais; they are set just when the piscofins group exists.
      V.ValorPis = T.vPis;
      V.ValorCofins = T.vCofins;
    }
    T.vRetCP = LeDecimal(F, "vRetCP");
    T.vRetIRRF = LeDecimal(F, "vRetIRRF");
    T.vRetCSLL = LeDecimal(F, "vRetCSLL");
    // vRetCP, vRetIRRF and vRetCSLL become the general INSS, IR and CSLL amounts that LeInfNFSe
    // sums with PIS and COFINS.
    V.ValorInss = T.vRetCP;
    V.ValorIr = T.vRetIRRF;
    V.ValorCsll = T.vRetCSLL;
  }
  if (const TElementoXml T = Trib.Filho("totTrib")) {
    TtotTrib& X = V.totTrib;
    // Amounts and percentages are looked for independently. If both groups were present both would
    // be stored, and GeraTotalTributos would then prefer the amounts.
    if (const TElementoXml M = T.Filho("vTotTrib")) {
      X.vTotTribFed = LeDecimal(M, "vTotTribFed");
      X.vTotTribEst = LeDecimal(M, "vTotTribEst");
      X.vTotTribMun = LeDecimal(M, "vTotTribMun");
    }
    if (const TElementoXml P = T.Filho("pTotTrib")) {
      X.pTotTribFed = LeDecimal(P, "pTotTribFed");
      X.pTotTribEst = LeDecimal(P, "pTotTribEst");
      X.pTotTribMun = LeDecimal(P, "pTotTribMun");
    }
    // The field is a plain integer, so the enumeration is cast on the way in and cast back by
    // GeraTotalTributos.
    X.indTotTrib = static_cast<int32_t>(
        ConverteCodigoParaIndicadorTributos(Ok, LeTexto(T, "indTotTrib")));
    X.pTotTribSN = LeDecimal(T, "pTotTribSN");
  }
}

}  // namespace NFSe
