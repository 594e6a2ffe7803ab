/*
 * Builds the XML of a DPS from the invoice data held in NFSe. GeraXml is the way in: it resets the
 * alerts and the tree, composes the identifier, creates the root and hangs under it what
 * GeraInfDps returns. From there control goes down through methods that read one part of NFSe and
 * return an element for the caller to attach. Optional groups hang on a key field or amount,
 * tested either by the caller or by the method itself, which then returns an empty element.
 * Children come out in the order of the Adiciona calls, so moving a call moves its element in the
 * document.
 */
#include "nfse/providers/PadraoNacional/PadraoNacional.h"

#include "fiscal/core/Auxiliar.h"
#include "nfse/tables/Paises.h"
#include "platform/base/Documentos.h"
#include "platform/base/InteiroEstrito.h"

namespace NFSe {

namespace {

// Strips blanks, tabs and line ends from both ends. Text made up of nothing else gives an empty
// string, which is why the rest of the code tests Apara(x).empty() to decide whether a field is
// filled in.
std::string Apara(const std::string& T) {
  // Once a first visible character exists, a last one exists too, so the length below cannot go
  // wrong. For "  ab " the first is at 2 and the last at 3, which gives 3 - 2 + 1 = 2 characters.
  const size_t I = T.find_first_not_of(" \t\r\n");
  if (I == std::string::npos) return {};
  return T.substr(I, T.find_last_not_of(" \t\r\n") - I + 1);
}

// Zero-filled on the left to the width, or cut to its first characters.
std::string Ajusta(const std::string& Valor, size_t Largura) {
  // Trimming comes before measuring, so that stray blanks do not use up positions: " 25 " at width
  // 5 becomes "00025".
  std::string T = Apara(Valor);
  if (T.size() >= Largura) return T.substr(0, Largura);
  return std::string(Largura - T.size(), '0') + T;
}

// A country code of 0, meaning not filled in, counts as Brazil just as 1058 does, so GeraServico
// leaves cPaisPrestacao out for both.
bool Brasil(int32_t CodigoPais) { return CodigoPais == 0 || CodigoPais == 1058; }

}  // namespace

// Composes the fixed-width part of the DPS identifier: 7 positions for the municipality, 1 for the
// kind of document, 14 for the document, 5 for the series and 15 for the number, 42 in all. Series
// "1" and number "25" end it with "00001" followed by "000000000000025". GeraXml puts the "DPS"
// prefix in front, which makes 45.
std::string TNFSeW_PadraoNacional::MontaIdDps(const std::string& CodigoMunicipio,
                                              const std::string& CpfCnpj,
                                              const std::string& Serie,
                                              const std::string& Numero) {
  // Punctuation has to go before the size is tested: a formatted CPF has 14 characters, but 11
  // digits. Eleven digits give kind "1" and three zeros on the left to fill the 14 positions; any
  // other size, an empty document included, gives kind "2".
  const std::string Documento = SomenteDigitos(Apara(CpfCnpj));
  return Ajusta(CodigoMunicipio, 7) + (Documento.size() == 11 ? "1" : "2") +
         Ajusta(Documento, 14) + Ajusta(Serie, 5) + Ajusta(Numero, 15);
}

// Shorthand for a text element without a group prefix. Min and Max are the permitted length, equal
// for fixed-width fields, and Ocorrencias is passed as 0 for optional elements and 1 for required
// ones.
TElementoXml TNFSeW_PadraoNacional::Texto(const std::string& Tag, int Min, int Max,
                                          int Ocorrencias, const std::string& Valor,
                                          const std::string& Descricao) {
  return AdicionaNo(tcxTexto, "", Tag, Min, Max, Ocorrencias, Valor, Descricao);
}

// Same shorthand for amounts and percentages, all sent as tcxDecimal2. The optional ones in this
// code pass 0 for Ocorrencias.
TElementoXml TNFSeW_PadraoNacional::Decimal(const std::string& Tag, int Min, int Max,
                                            int Ocorrencias, double Valor,
                                            const std::string& Descricao) {
  return AdicionaNo(tcxDecimal2, "", Tag, Min, Max, Ocorrencias, Valor, Descricao);
}

// Rebuilds everything on each call, so one writer can serve several runs. The return value is true
// even when alerts were raised; problems found on the way are in ListaDeAlertas, which the caller
// has to look at.
bool TNFSeW_PadraoNacional::GeraXml() {
  ConfiguraParametros();
  if (Provider) PegaOpcoes().QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  // Alerts are added while the groups are built, so the list must be emptied before GeraInfDps
  // runs or it would mix in those of the previous run.
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  const std::string Versao = ConverteVersaoNFSeParaTexto(VersaoNFSe);
  // Stored in NFSe rather than in a local because GeraInfDps reads it back for the identifier
  // attribute; it has to be composed before that call. The municipality is that of the provider's
  // address, whoever issues the DPS.
  NFSe.InfID.ID = "DPS" + MontaIdDps(NFSe.Prestador.Endereco.CodigoMunicipio,
                                     NFSe.Prestador.IdentificacaoPrestador.CpfCnpj,
                                     NFSe.IdentificacaoRps.Serie, NFSe.IdentificacaoRps.Numero);
  const std::string NameSpace = Provider ? Provider->PegaConfigMsgDados().XmlRps.xmlns : "";
  TElementoXml Raiz = CriaNo("DPS", NameSpace);
  Raiz.DefineAtributo("versao", Versao);
  // The root is handed to the tree before it has children. This works because TElementoXml acts as
  // a handle to a node: what is added to Raiz afterwards shows up in Documento.
  Documento.DefineRaiz(Raiz);
  Raiz.Adiciona(GeraInfDps());
  return true;
}

// Fills infDPS in document order: header fields, substitution, the people involved, the service
// and the values. Substitution, taker and intermediary are left out when their key field is blank;
// provider, service and values are added in every case.
TElementoXml TNFSeW_PadraoNacional::GeraInfDps() {
  TElementoXml Inf = CriaNo("infDPS");
  // The provider's configuration names the attribute that carries the identifier, and an empty
  // name there means that no attribute is written. Without a provider the name is "Id".
  const std::string Id = Provider ? Provider->PegaConfigGeral().Identificador : "Id";
  if (!Id.empty()) Inf.DefineAtributo(Id, NFSe.InfID.ID);

  // Ambiente 0 is written as "1" and every other value as "2".
  Inf.Adiciona(Texto("tpAmb", 1, 1, 1, Ambiente == 0 ? "1" : "2"));
  // The state of the provider's address goes to the formatter along with the issue time, so
  // changing that UF can change the text written here.
  Inf.Adiciona(Texto("dhEmi", 25, 25, 1,
                     FormataDataHoraUtcPorUf(NFSe.Prestador.Endereco.UF, NFSe.DataEmissao),
                     "Data de emissão"));
  Inf.Adiciona(Texto("verAplic", 1, 20, 1, NFSe.verAplic));
  // A series with anything but digits, such as "A1", raises an alert and the build goes on.
  // Trimming first keeps blanks around a valid series from raising it.
  const std::string TextoSerie = Apara(NFSe.IdentificacaoRps.Serie);
  // The DPS identifier holds the series as digits; its length is checked
  // with the element.
  if (SomenteDigitos(TextoSerie) != TextoSerie)
    AdicionaAlerta("", "serie", "Série do DPS", "Conteúdo inválido: somente dígitos");
  const int64_t Serie = TentaLeInteiroEstrito(TextoSerie).value_or(0);
  Inf.Adiciona(AdicionaNo(tcxInteiro, "", "serie", 1, 5, 1, static_cast<int32_t>(Serie)));
  Inf.Adiciona(Texto("nDPS", 1, 15, 1, NFSe.IdentificacaoRps.Numero));
  // The wrapper marks the value as a date for AdicionaNo, so that it is not taken for a plain
  // number. LeData in the reader unpacks the same type.
  Inf.Adiciona(AdicionaNo(tcxData, "", "dCompet", 10, 10, 1, TDataHoraCampoXml{NFSe.Competencia}));
  Inf.Adiciona(Texto("tpEmit", 1, 1, 1, ConverteTipoEmitenteParaCodigo(NFSe.tpEmit)));
  // The issuing municipality follows whoever issues the DPS: the provider unless tpEmit names the
  // taker or the intermediary.
  std::string LocEmi = NFSe.Prestador.Endereco.CodigoMunicipio;
  if (NFSe.tpEmit == TtpEmit::teTomador) LocEmi = NFSe.Tomador.Endereco.CodigoMunicipio;
  if (NFSe.tpEmit == TtpEmit::teIntermediario) LocEmi = NFSe.Intermediario.Endereco.CodigoMunicipio;
  Inf.Adiciona(Texto("cLocEmi", 7, 7, 1, LocEmi));

  // The key of the replaced note decides alone; a reason filled in without the key does not
  // produce the group.
  if (!Apara(NFSe.subst.chSubstda).empty()) Inf.Adiciona(GeraSubstituicao());
  const TDadosPrestador& P = NFSe.Prestador;
  Inf.Adiciona(GeraPessoa("prest", P.IdentificacaoPrestador, P.RazaoSocial, P.Endereco, P.Contato,
                          true));
  // The name is the switch for the taker, and below for the intermediary, because GeraPessoa
  // writes xNome as required for both. A taker with a CPF but a blank name is therefore not
  // written.
  const TDadosTomador& T = NFSe.Tomador;
  if (!Apara(T.RazaoSocial).empty())
    Inf.Adiciona(GeraPessoa("toma", T.IdentificacaoTomador, T.RazaoSocial, T.Endereco, T.Contato,
                            false));
  const TDadosIntermediario& I = NFSe.Intermediario;
  if (!Apara(I.RazaoSocial).empty())
    Inf.Adiciona(
        GeraPessoa("interm", I.Identificacao, I.RazaoSocial, I.Endereco, I.Contato, false));
  Inf.Adiciona(GeraServico());
  Inf.Adiciona(GeraValores());
  return Inf;
}

// Expects the caller to have checked chSubstda. The reason text is optional, but when present it
// is declared with 15 to 255 characters.
TElementoXml TNFSeW_PadraoNacional::GeraSubstituicao() {
  TElementoXml G = CriaNo("subst");
  G.Adiciona(Texto("chSubstda", 1, 50, 1, NFSe.subst.chSubstda));
  G.Adiciona(Texto("cMotivo", 2, 2, 1, ConverteMotivoSubstituicaoParaCodigo(NFSe.subst.cMotivo)));
  G.Adiciona(Texto("xMotivo", 15, 255, 0, NFSe.subst.xMotivo));
  return G;
}

// Writes one way of identifying the person, in order of preference: CPF or CNPJ, then the foreign
// number NIF, then the code that says why there is no NIF. With both a CNPJ and a NIF filled in,
// the NIF is ignored. Grupo comes by value, yet the children reach the caller's element because
// the copy refers to the same node.
void TNFSeW_PadraoNacional::GeraIdentificacao(TElementoXml Grupo,
                                              const TIdentificacao& Identificacao) {
  if (!Apara(Identificacao.CpfCnpj).empty())
    Grupo.Adiciona(GeraCnpjCpf("", "", Identificacao.CpfCnpj));
  else if (!Apara(Identificacao.Nif).empty())
    Grupo.Adiciona(Texto("NIF", 1, 40, 1, Identificacao.Nif));
  else
    Grupo.Adiciona(
        Texto("cNaoNIF", 1, 1, 1, ConverteMotivoNaoNifParaCodigo(Identificacao.cNaoNIF)));
  Grupo.Adiciona(Texto("CAEPF", 1, 14, 0, Identificacao.CAEPF));
  Grupo.Adiciona(Texto("IM", 1, 15, 0, Identificacao.InscricaoMunicipal));
}

// Serves provider, taker, intermediary and the supplier of a deduction document. Prestador
// switches three things: the name becomes optional, the address follows a different rule, and the
// tax regime is appended at the end.
TElementoXml TNFSeW_PadraoNacional::GeraPessoa(const std::string& Grupo,
                                               const TIdentificacao& Identificacao,
                                               const std::string& Nome,
                                               const TEndereco& Endereco,
                                               const TContato& Contato, bool Prestador) {
  TElementoXml G = CriaNo(Grupo);
  GeraIdentificacao(G, Identificacao);
  G.Adiciona(Texto("xNome", 1, 300, Prestador ? 0 : 1, Nome));
  if (Prestador) {
    // The provider's address is written when someone else issues the DPS and the street is filled
    // in. For a DPS issued by the provider the group is left out.
    if (NFSe.tpEmit != TtpEmit::tePrestador && !Apara(Endereco.Endereco).empty())
      G.Adiciona(GeraEndereco(Endereco, true));
  } else if (!Apara(Endereco.CodigoMunicipio).empty() || Endereco.CodigoPais != 0) {
    // For the others a municipality or a country code is enough to call for an address, and
    // GeraEndereco then chooses between the national and the foreign form.
    G.Adiciona(GeraEndereco(Endereco, false));
  }
  G.Adiciona(Texto("fone", 6, 20, 0, Contato.Telefone));
  G.Adiciona(Texto("email", 1, 80, 0, Contato.Email));
  if (Prestador) G.Adiciona(GeraRegimeTributacao());
  return G;
}

// A filled municipality selects endNac; otherwise endExt is written with country, postal code,
// city and region. The street fields follow the chosen group inside the same "end" element.
TElementoXml TNFSeW_PadraoNacional::GeraEndereco(const TEndereco& Endereco, bool Prestador) {
  TElementoXml G = CriaNo("end");
  if (!Apara(Endereco.CodigoMunicipio).empty()) {
    // A provider with a municipality but no CEP gets neither endNac nor endExt, just the street
    // fields, since CEP is required inside endNac.
    if (!Prestador || !Apara(Endereco.CEP).empty()) {
      TElementoXml Nac = CriaNo("endNac");
      Nac.Adiciona(Texto("cMun", 7, 7, 1, Endereco.CodigoMunicipio));
      Nac.Adiciona(Texto("CEP", 8, 8, 1, Endereco.CEP));
      G.Adiciona(Nac);
    }
  } else {
    TElementoXml Ext = CriaNo("endExt");
    Ext.Adiciona(Texto("cPais", 2, 2, 1, ConvertePaisParaSiglaIso(Endereco.CodigoPais)));
    Ext.Adiciona(Texto("cEndPost", 1, 11, 1, Endereco.CEP));
    Ext.Adiciona(Texto("xCidade", 1, 60, 1, Endereco.xMunicipio));
    Ext.Adiciona(Texto("xEstProvReg", 1, 60, 1, Endereco.UF));
    G.Adiciona(Ext);
  }
  GeraLogradouro(G, Endereco);
  return G;
}

// Address form used for building works and events, which has no municipality code. UF is the
// switch: when filled, postal code, city and region go into endExt; when blank, CEP stands
// directly under "end".
TElementoXml TNFSeW_PadraoNacional::GeraEnderecoSimples(const TEndereco& Endereco) {
  TElementoXml G = CriaNo("end");
  if (!Apara(Endereco.UF).empty()) {
    TElementoXml Ext = CriaNo("endExt");
    Ext.Adiciona(Texto("cEndPost", 1, 11, 1, Endereco.CEP));
    Ext.Adiciona(Texto("xCidade", 1, 60, 1, Endereco.xMunicipio));
    Ext.Adiciona(Texto("xEstProvReg", 1, 60, 1, Endereco.UF));
    G.Adiciona(Ext);
  } else {
    G.Adiciona(Texto("CEP", 8, 8, 1, Endereco.CEP));
  }
  GeraLogradouro(G, Endereco);
  return G;
}

// Shared tail of both address forms. It must be called after the postal part, so that the street
// fields come after it.
void TNFSeW_PadraoNacional::GeraLogradouro(TElementoXml Grupo, const TEndereco& Endereco) {
  Grupo.Adiciona(Texto("xLgr", 1, 255, 1, Endereco.Endereco));
  Grupo.Adiciona(Texto("nro", 1, 60, 1, Endereco.Numero));
  Grupo.Adiciona(Texto("xCpl", 1, 156, 0, Endereco.Complemento));
  Grupo.Adiciona(Texto("xBairro", 1, 60, 1, Endereco.Bairro));
}

// Called for the provider alone. The special regime is coded by Provider, since its codes can
// differ from one provider to another.
TElementoXml TNFSeW_PadraoNacional::GeraRegimeTributacao() {
  TElementoXml G = CriaNo("regTrib");
  G.Adiciona(Texto("opSimpNac", 1, 1, 1, ConverteOpcaoSimplesParaCodigo(NFSe.OptanteSN),
                   "Indicador do Optante pelo Simples Nacional"));
  // The assessment regime is written for osnOptanteMEEPP and for no other option, whatever
  // RegimeApuracaoSN holds.
  if (NFSe.OptanteSN == TOptanteSN::osnOptanteMEEPP)
    G.Adiciona(
        Texto("regApTribSN", 1, 1, 1, ConverteRegimeApuracaoSnParaCodigo(NFSe.RegimeApuracaoSN)));
  const std::string Regime =
      Provider ? Provider->CodificaRegimeEspecialTributacao(NFSe.RegimeEspecialTributacao) : "";
  G.Adiciona(Texto("regEspTrib", 1, 1, 1, Regime, "Regime Especial de Tributação do ISSQN"));
  return G;
}

// Place and service code are written for every DPS. The groups after them depend on one telling
// field each, except obra, which is decided inside GeraObra, and infoCompl, which needs any one of
// three texts.
TElementoXml TNFSeW_PadraoNacional::GeraServico() {
  const TDadosServico& S = NFSe.Servico;
  TElementoXml G = CriaNo("serv");
  TElementoXml Local = CriaNo("locPrest");
  Local.Adiciona(Texto("cLocPrestacao", 7, 7, 0, S.CodigoMunicipio));
  if (!Brasil(S.CodigoPais))
    Local.Adiciona(Texto("cPaisPrestacao", 2, 2, 0, ConvertePaisParaSiglaIso(S.CodigoPais)));
  G.Adiciona(Local);

  TElementoXml Codigo = CriaNo("cServ");
  Codigo.Adiciona(Texto("cTribNac", 6, 6, 1, S.ItemListaServico));
  Codigo.Adiciona(Texto("cTribMun", 3, 3, 0, S.CodigoTributacaoMunicipio));
  Codigo.Adiciona(Texto("xDescServ", 1, 2000, 1, S.Discriminacao));
  Codigo.Adiciona(Texto("cNBS", 9, 9, 0, S.CodigoNbs));
  Codigo.Adiciona(Texto("cIntContrib", 1, 20, 0, S.CodigoInterContrib));
  G.Adiciona(Codigo);

  // The amount in foreign currency is the switch for comExt: at 0 the other foreign trade fields
  // are ignored.
  if (S.comExt.vServMoeda > 0) G.Adiciona(GeraComercioExterior());
  if (!Apara(S.Locacao.extensao).empty()) G.Adiciona(GeraLocacao());
  // Not tested here: GeraObra may return an empty element, which is passed straight to Adiciona.
  // The deduction and federal tax groups work in the same way.
  G.Adiciona(GeraObra());
  if (!Apara(S.Evento.xNome).empty()) G.Adiciona(GeraEvento());
  if (S.explRod.nEixos >= 1) G.Adiciona(GeraExploracaoRodoviaria());
  const TinfoCompl& C = S.infoCompl;
  if (!Apara(C.idDocTec).empty() || !Apara(C.docRef).empty() || !Apara(C.xInfComp).empty())
    G.Adiciona(GeraInformacoesComplementares());
  return G;
}

// Takes for granted that vServMoeda is above zero, as checked by GeraServico. Import and export
// document numbers are optional; the remaining fields are required.
TElementoXml TNFSeW_PadraoNacional::GeraComercioExterior() {
  const TComExterior& C = NFSe.Servico.comExt;
  TElementoXml G = CriaNo("comExt");
  G.Adiciona(Texto("mdPrestacao", 1, 1, 1, ConverteModoPrestacaoParaCodigo(C.mdPrestacao)));
  G.Adiciona(Texto("vincPrest", 1, 1, 1, ConverteVinculoPrestacaoParaCodigo(C.vincPrest)));
  G.Adiciona(AdicionaNo(tcxInteiro, "", "tpMoeda", 3, 3, 1, C.tpMoeda));
  G.Adiciona(Decimal("vServMoeda", 1, 15, 1, C.vServMoeda));
  G.Adiciona(Texto("mecAFComexP", 2, 2, 1, ConverteMecanismoPrestadorParaCodigo(C.mecAFComexP)));
  G.Adiciona(Texto("mecAFComexT", 2, 2, 1, ConverteMecanismoTomadorParaCodigo(C.mecAFComexT)));
  G.Adiciona(Texto("movTempBens", 1, 1, 1, ConverteMovimentacaoBensParaCodigo(C.movTempBens)));
  G.Adiciona(Texto("nDI", 1, 12, 0, C.nDI));
  G.Adiciona(Texto("nRE", 1, 12, 0, C.nRE));
  G.Adiciona(AdicionaNo(tcxInteiro, "", "mdic", 1, 1, 1, C.mdic));
  return G;
}

TElementoXml TNFSeW_PadraoNacional::GeraLocacao() {
  const TLocacao& L = NFSe.Servico.Locacao;
  TElementoXml G = CriaNo("lsadppu");
  G.Adiciona(Texto("categ", 1, 1, 1, ConverteCategoriaServicoParaCodigo(L.categ)));
  G.Adiciona(Texto("objeto", 1, 1, 1, ConverteObjetoLocacaoParaCodigo(L.objeto)));
  G.Adiciona(Texto("extensao", 1, 5, 1, L.extensao));
  G.Adiciona(AdicionaNo(tcxInteiro, "", "nPostes", 1, 6, 1, L.nPostes));
  return G;
}

// Identifies the work in one way, by preference: work code, then property registration, then
// address. If the code is filled in, the other two are not written even when present. With none of
// them, and neither CEP nor street, the result is empty and there is no obra group.
TElementoXml TNFSeW_PadraoNacional::GeraObra() {
  const TDadosConstrucaoCivil& C = NFSe.ConstrucaoCivil;
  if (!Apara(C.CodigoObra).empty()) {
    TElementoXml G = CriaNo("obra");
    G.Adiciona(Texto("cObra", 1, 30, 1, C.CodigoObra));
    return G;
  }
  if (!Apara(C.inscImobFisc).empty()) {
    TElementoXml G = CriaNo("obra");
    G.Adiciona(Texto("inscImobFisc", 1, 30, 1, C.inscImobFisc));
    return G;
  }
  if (Apara(C.Endereco.CEP).empty() && Apara(C.Endereco.Endereco).empty()) return {};
  TElementoXml G = CriaNo("obra");
  G.Adiciona(GeraEnderecoSimples(C.Endereco));
  return G;
}

// An event is located by its own identifier when it has one, otherwise by address. The address is
// then written without a check, even if its fields are blank.
TElementoXml TNFSeW_PadraoNacional::GeraEvento() {
  const TEvento& E = NFSe.Servico.Evento;
  TElementoXml G = CriaNo("atvEvento");
  G.Adiciona(Texto("xNome", 1, 255, 1, E.xNome));
  G.Adiciona(AdicionaNo(tcxData, "", "dtIni", 10, 10, 1, TDataHoraCampoXml{E.dtIni}));
  G.Adiciona(AdicionaNo(tcxData, "", "dtFim", 10, 10, 1, TDataHoraCampoXml{E.dtFim}));
  if (!Apara(E.idAtvEvt).empty())
    G.Adiciona(Texto("idAtvEvt", 1, 30, 1, E.idAtvEvt));
  else
    G.Adiciona(GeraEnderecoSimples(E.Endereco));
  return G;
}

// Reached when nEixos is at least 1. Each field here is required, so a record with axles but no
// plate still asks for the plate element.
TElementoXml TNFSeW_PadraoNacional::GeraExploracaoRodoviaria() {
  const TExplRod& E = NFSe.Servico.explRod;
  TElementoXml G = CriaNo("explRod");
  G.Adiciona(Texto("categVeic", 2, 2, 1, ConverteCategoriaVeiculoParaCodigo(E.categVeic)));
  G.Adiciona(AdicionaNo(tcxInteiro, "", "nEixos", 1, 2, 1, E.nEixos));
  G.Adiciona(Texto("rodagem", 1, 1, 1, ConverteRodagemParaCodigo(E.rodagem)));
  G.Adiciona(Texto("sentido", 1, 3, 1, E.sentido));
  G.Adiciona(Texto("placa", 7, 7, 1, E.placa));
  G.Adiciona(Texto("codAcessoPed", 10, 10, 1, E.codAcessoPed));
  G.Adiciona(Texto("codContrato", 4, 4, 1, E.codContrato));
  return G;
}

TElementoXml TNFSeW_PadraoNacional::GeraInformacoesComplementares() {
  const TinfoCompl& C = NFSe.Servico.infoCompl;
  TElementoXml G = CriaNo("infoCompl");
  G.Adiciona(Texto("idDocTec", 1, 40, 0, C.idDocTec));
  G.Adiciona(Texto("docRef", 1, 255, 0, C.docRef));
  G.Adiciona(Texto("xInfComp", 1, 2000, 0, C.xInfComp));
  return G;
}

// Amounts go from the outside in: price, discounts, deductions, taxes. vServPrest is added in
// every case, and its two amounts are optional.
TElementoXml TNFSeW_PadraoNacional::GeraValores() {
  const TValores& V = NFSe.Servico.Valores;
  TElementoXml G = CriaNo("valores");
  TElementoXml Prestado = CriaNo("vServPrest");
  Prestado.Adiciona(Decimal("vReceb", 1, 15, 0, V.ValorRecebido));
  Prestado.Adiciona(Decimal("vServ", 1, 15, 0, V.ValorServicos));
  G.Adiciona(Prestado);
  // One discount above zero opens the group; the other is passed as optional.
  if (V.DescontoIncondicionado > 0 || V.DescontoCondicionado > 0) {
    TElementoXml Desconto = CriaNo("vDescCondIncond");
    Desconto.Adiciona(Decimal("vDescIncond", 1, 15, 0, V.DescontoIncondicionado));
    Desconto.Adiciona(Decimal("vDescCond", 1, 15, 0, V.DescontoCondicionado));
    G.Adiciona(Desconto);
  }
  G.Adiciona(GeraDeducaoReducao());
  G.Adiciona(GeraTributacao());
  return G;
}

// The three forms of deduction exclude one another: percentage first, then amount, then the list
// of documents. With 10 percent and an amount of 500 both filled in, pDR is written and the 500 is
// not. With none of them the element returned is empty.
TElementoXml TNFSeW_PadraoNacional::GeraDeducaoReducao() {
  const TValores& V = NFSe.Servico.Valores;
  if (V.PercentualDeducao <= 0 && V.ValorDeducoes <= 0 && V.DocDeducao.Count() == 0) return {};
  TElementoXml G = CriaNo("vDedRed");
  if (V.PercentualDeducao > 0) {
    G.Adiciona(Decimal("pDR", 1, 5, 1, V.PercentualDeducao));
  } else if (V.ValorDeducoes > 0) {
    G.Adiciona(Decimal("vDR", 1, 15, 1, V.ValorDeducoes));
  } else {
    // Getting here means that the list has at least one item, because the test at the top already
    // returned for an empty list without percentage or amount.
    TElementoXml Documentos = CriaNo("documentos");
    for (size_t I = 0; I < V.DocDeducao.Count(); ++I)
      Documentos.Adiciona(GeraDocumentoDeducao(V.DocDeducao.PegaItem(I)));
    // The check comes after the loop and does not shorten the list: with 1001 documents, all 1001
    // are already in the tree when the limit of 1000 is compared.
    ConfereMaximoOcorrencias("#1", "docDedRed", V.DocDeducao.Count(), 1000);
    G.Adiciona(Documentos);
  }
  return G;
}

// A deduction document is identified by the first filled reference in this chain: national note
// key, product note key, municipal note, older paper note, fiscal document number. If none is
// filled, nDoc is passed as optional. The kind, date and amounts after the chain are common to all
// forms.
TElementoXml TNFSeW_PadraoNacional::GeraDocumentoDeducao(const TDocDeducaoCollectionItem& D) {
  TElementoXml G = CriaNo("docDedRed");
  if (!Apara(D.chNFSe).empty()) {
    G.Adiciona(Texto("chNFSe", 50, 50, 1, D.chNFSe));
  } else if (!Apara(D.chNFe).empty()) {
    G.Adiciona(Texto("chNFe", 44, 44, 1, D.chNFe));
  } else if (!Apara(D.NFSeMun.cMunNFSeMun).empty()) {
    TElementoXml M = CriaNo("NFSeMun");
    M.Adiciona(Texto("cMunNFSeMun", 7, 7, 1, D.NFSeMun.cMunNFSeMun));
    M.Adiciona(Texto("nNFSeMun", 15, 15, 1, D.NFSeMun.nNFSeMun));
    M.Adiciona(Texto("cVerifNFSeMun", 1, 9, 1, D.NFSeMun.cVerifNFSeMun));
    G.Adiciona(M);
  } else if (!Apara(D.NFNFS.nNFS).empty()) {
    TElementoXml N = CriaNo("NFNFS");
    N.Adiciona(Texto("nNFS", 7, 7, 1, D.NFNFS.nNFS));
    N.Adiciona(Texto("modNFS", 15, 15, 1, D.NFNFS.modNFS));
    N.Adiciona(Texto("serieNFS", 1, 15, 1, D.NFNFS.serieNFS));
    G.Adiciona(N);
  } else if (!Apara(D.nDocFisc).empty()) {
    G.Adiciona(Texto("nDocFisc", 1, 255, 1, D.nDocFisc));
  } else {
    G.Adiciona(Texto("nDoc", 1, 255, 0, D.nDoc));
  }
  G.Adiciona(Texto("tpDedRed", 1, 2, 1, ConverteTipoDeducaoParaCodigo(D.tpDedRed)));
  G.Adiciona(Texto("xDescOutDed", 1, 150, 0, D.xDescOutDed));
  G.Adiciona(AdicionaNo(tcxData, "", "dtEmiDoc", 10, 10, 1, TDataHoraCampoXml{D.dtEmiDoc}));
  G.Adiciona(Decimal("vDedutivelRedutivel", 1, 15, 1, D.vDedutivelRedutivel));
  G.Adiciona(Decimal("vDeducaoReducao", 1, 15, 1, D.vDeducaoReducao));
  // The supplier goes through GeraPessoa as a person other than the provider, so its name is the
  // switch and no tax regime is added.
  const TInfoPessoa& F = D.fornec;
  if (!Apara(F.Nome).empty())
    G.Adiciona(GeraPessoa("fornec", F.Identificacao, F.Nome, F.Endereco, F.Contato, false));
  return G;
}

TElementoXml TNFSeW_PadraoNacional::GeraTributacao() {
  TElementoXml G = CriaNo("trib");
  G.Adiciona(GeraTributacaoMunicipal());
  G.Adiciona(GeraTributacaoFederal());
  G.Adiciona(GeraTotalTributos());
  return G;
}

// Writes the municipal tax. Benefit and suspension are nested groups that depend on their own
// numbers, nBM and nProcesso; filling in just their type has no effect.
TElementoXml TNFSeW_PadraoNacional::GeraTributacaoMunicipal() {
  const TtribMun& T = NFSe.Servico.Valores.tribMun;
  TElementoXml G = CriaNo("tribMun");
  G.Adiciona(Texto("tribISSQN", 1, 1, 1, ConverteTributacaoIssqnParaCodigo(T.tribISSQN)));
  if (T.cPaisResult > 0)
    G.Adiciona(Texto("cPaisResult", 2, 2, 0, ConvertePaisParaSiglaIso(T.cPaisResult)));
  if (!Apara(T.nBM).empty()) {
    TElementoXml BM = CriaNo("BM");
    BM.Adiciona(Texto("tpBM", 1, 1, 1, ConverteTipoBeneficioParaCodigo(T.tpBM)));
    BM.Adiciona(Texto("nBM", 14, 14, 1, T.nBM));
    // The reduction is given as an amount or as a percentage, not both. With the amount at 0 the
    // percentage is written, even if it is 0 as well.
    if (T.vRedBCBM > 0)
      BM.Adiciona(Decimal("vRedBCBM", 1, 15, 1, T.vRedBCBM));
    else
      BM.Adiciona(Decimal("pRedBCBM", 1, 5, 1, T.pRedBCBM));
    G.Adiciona(BM);
  }
  if (!Apara(T.nProcesso).empty()) {
    TElementoXml Susp = CriaNo("exigSusp");
    Susp.Adiciona(Texto("tpSusp", 1, 1, 1, ConverteTipoSuspensaoParaCodigo(T.tpSusp)));
    Susp.Adiciona(Texto("nProcesso", 30, 30, 1, T.nProcesso));
    G.Adiciona(Susp);
  }
  // The kind of immunity goes out for tiq2 alone; for other values of tribISSQN the field in NFSe
  // is ignored.
  if (T.tribISSQN == TTributacaoIssqn::tiq2)
    G.Adiciona(Texto("tpImunidade", 1, 1, 0, ConverteTipoImunidadeParaCodigo(T.tpImunidade)));
  G.Adiciona(Decimal("pAliq", 1, 3, 0, T.pAliq));
  G.Adiciona(Texto("tpRetISSQN", 2, 2, 1, ConverteRetencaoIssqnParaCodigo(T.tpRetISSQN)));
  return G;
}

TElementoXml TNFSeW_PadraoNacional::GeraTributacaoFederal() {
  const TtribFed& T = NFSe.Servico.Valores.tribFed;
  // One of these five amounts or rates above zero is enough for the piscofins group. CST and the
  // withholding type do not count, so filling in just those leaves the group out.
  const bool PisCofins = T.vBCPisCofins > 0 || T.pAliqPis > 0 || T.pAliqCofins > 0 ||
                         T.vPis > 0 || T.vCofins > 0;
  // Withholdings can stand on their own: with just vRetIRRF at 15, tribFed is written without
  // piscofins.
  if (!PisCofins && T.vRetCP <= 0 && T.vRetIRRF <= 0 && T.vRetCSLL <= 0) return {};
  TElementoXml G = CriaNo("tribFed");
  if (PisCofins) {
    TElementoXml P = CriaNo("piscofins");
    P.Adiciona(Texto("CST", 2, 2, 1, ConverteCstPisCofinsNFSeParaCodigo(T.CST)));
    P.Adiciona(Decimal("vBCPisCofins", 1, 15, 0, T.vBCPisCofins));
    P.Adiciona(Decimal("pAliqPis", 1, 5, 0, T.pAliqPis));
    P.Adiciona(Decimal("pAliqCofins", 1, 5, 0, T.pAliqCofins));
    P.Adiciona(Decimal("vPis", 1, 15, 0, T.vPis));
    P.Adiciona(Decimal("vCofins", 1, 15, 0, T.vCofins));
    P.Adiciona(
        Texto("tpRetPisCofins", 1, 1, 0, ConverteRetencaoPisCofinsParaCodigo(T.tpRetPisCofins)));
    G.Adiciona(P);
  }
  G.Adiciona(Decimal("vRetCP", 1, 15, 0, T.vRetCP));
  G.Adiciona(Decimal("vRetIRRF", 1, 15, 0, T.vRetIRRF));
  G.Adiciona(Decimal("vRetCSLL", 1, 15, 0, T.vRetCSLL));
  return G;
}

// Chooses one way to state the total tax burden: amounts, then percentages, then the Simples
// Nacional percentage, then the bare indicator. One value above zero selects its form, and its two
// companions go along even at 0: with vTotTribFed at 100 and the rest at 0, the element holds 100,
// 0 and 0.
TElementoXml TNFSeW_PadraoNacional::GeraTotalTributos() {
  const TtotTrib& T = NFSe.Servico.Valores.totTrib;
  TElementoXml G = CriaNo("totTrib");
  if (T.vTotTribFed > 0 || T.vTotTribEst > 0 || T.vTotTribMun > 0) {
    TElementoXml V = CriaNo("vTotTrib");
    V.Adiciona(Decimal("vTotTribFed", 1, 15, 1, T.vTotTribFed));
    V.Adiciona(Decimal("vTotTribEst", 1, 15, 1, T.vTotTribEst));
    V.Adiciona(Decimal("vTotTribMun", 1, 15, 1, T.vTotTribMun));
    G.Adiciona(V);
  } else if (T.pTotTribFed > 0 || T.pTotTribEst > 0 || T.pTotTribMun > 0) {
    TElementoXml P = CriaNo("pTotTrib");
    P.Adiciona(Decimal("pTotTribFed", 1, 5, 1, T.pTotTribFed));
    P.Adiciona(Decimal("pTotTribEst", 1, 5, 1, T.pTotTribEst));
    P.Adiciona(Decimal("pTotTribMun", 1, 5, 1, T.pTotTribMun));
    G.Adiciona(P);
  } else if (T.indTotTrib == static_cast<int32_t>(TIndicadorTributos::itt1)) {
    // With itt1 the percentage takes the place of the indicator, so indTotTrib itself is not
    // written in this branch.
    if (T.pTotTribSN > 0) G.Adiciona(Decimal("pTotTribSN", 1, 5, 1, T.pTotTribSN));
  } else {
    G.Adiciona(Texto("indTotTrib", 1, 1, 1,
                     ConverteIndicadorTributosParaCodigo(
                         static_cast<TIndicadorTributos>(T.indTotTrib))));
  }
  return G;
}

}  // namespace NFSe
