/*
 * Converts a note between its in-memory form and this layout's XML. Writing starts at GeraXml,
 * which settles the municipality's parameters first and then attaches the elements built by the
 * Gera methods, so the order of its calls is the order of the document. Reading starts at LeXml,
 * which chooses a path by the root's name; both paths end in LeInfDeclaracaoPrestacaoServico.
 * There LeListaServico leaves the codes of the last service line in two fields, which the
 * declaration then copies to the service as a whole. Enumerated values are coded and decoded by
 * Provider, which may be null: the writer then puts empty codes and the reader stops after the
 * parties.
 */
#include <string>
#include <variant>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/VEZuNFSeX.h"
#include "nfse/providers/Agili/Agili.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

// Shared by the AdicionaNo calls of the writer and by the check on the number of service lines.
const char* const IdElemento = "#1";

// The digits as a whole number; 0 without any (or too many to hold).
int64_t DigitosComoNumero(const std::string& Texto) {
  // Punctuation and leading zeros disappear: "14.01" gives 1401 and "0702" gives 702.
  const std::string Digitos = SomenteDigitos(Texto);
  // A signed 64-bit integer holds any number of 18 digits but not all of 19, so this limit keeps
  // std::stoll from throwing; the empty test does the same for text without digits.
  if (Digitos.empty() || Digitos.size() > 18) return 0;
  return std::stoll(Digitos);
}

// A value that holds something other than a date gives 0, where std::get would throw.
TDateTime DataDe(const TValorCampoXml& Valor) {
  const TDataHoraCampoXml* Data = std::get_if<TDataHoraCampoXml>(&Valor);
  return Data ? Data->Valor : 0;
}

// The municipal service code as Agili's item: "14.01", "7.02", "7".
std::string ItemLei116(const std::string& Codigo) {
  // Going through a number drops the leading zero: "0702" becomes 702, then "7.02", while "07"
  // becomes "7" and gets no point. Text without digits gives "0". LeListaServico does the reverse
  // and puts the zero back.
  std::string Texto = std::to_string(DigitosComoNumero(Codigo));
  if (Texto.size() > 2) Texto.insert(Texto.size() - 2, ".");
  return Texto;
}

}  // namespace

// Writer.

std::string TNFSeW_Agili::FormataCnae(const std::string& Texto) {
  // Stripping first makes the call repeatable on text already masked. "6201501" and "62.0.1-5.01"
  // both give "62.0.1-5.01", whose 11 characters are exactly the maximum GeraServico declares for
  // CodigoCnae. Other lengths come back as bare digits.
  const std::string D = SomenteDigitos(Texto);
  if (D.size() != 7) return D;
  return D.substr(0, 2) + "." + D.substr(2, 1) + "." + D.substr(3, 1) + "-" + D.substr(4, 1) +
         "." + D.substr(5, 2);
}

// Runs at the start of each GeraXml, before any element is built, because the tag name and both
// counts are used while building.
void TNFSeW_Agili::ConfiguraParametros() {
  TNFSeWClass::ConfiguraParametros();
  // The defaults are restored before the parameters are read, so a writer used again does not keep
  // the previous settings; they also stand when there is no Provider.
  FTagAtividade = "CodigoCnaeAtividadeEconomica";
  FOcorrenciasCnae = FOcorrenciasItemLei116 = 1;
  if (!Provider) return;
  const TVEZuNFSeXConfigParams& Params = Provider->PegaConfigGeral().Params;
  // A name that is missing or only blanks keeps the default tag.
  if (const std::string Nome = Utf8::Apara(Params.LeValor("NomeTagAtividadeEconomica"));
      !Nome.empty())
    FTagAtividade = Nome;
  // GeraServico hands this count to AdicionaNo, where -1 stands for an element to leave out. The
  // two switches are independent, so either element can be dropped alone.
  if (Params.ParametroContem("NaoGerarTag", "CodigoCnae")) FOcorrenciasCnae = -1;
  if (Params.ParametroContem("NaoGerarTag", "ItemLei116")) FOcorrenciasItemLei116 = -1;
}

// Pai is taken by value, yet the child reaches the caller's tree: a TElementoXml is a handle to a
// node, not a copy of it.
void TNFSeW_Agili::Texto(TElementoXml Pai, const char* Tag, int Min, int Max, int Ocorrencias,
                         const std::string& Valor, const std::string& Descricao) {
  // AdicionaNo can answer with no element, so the result is tested before it is attached.
  if (TElementoXml E = AdicionaNo(tcxTexto, IdElemento, Tag, Min, Max, Ocorrencias, Valor,
                                  Descricao))
    Pai.Adiciona(E);
}

void TNFSeW_Agili::Decimal(TElementoXml Pai, const char* Tag, TipoCampoXml Tipo, int Max,
                           int Ocorrencias, double Valor) {
  if (TElementoXml E = AdicionaNo(Tipo, IdElemento, Tag, 1, Max, Ocorrencias, Valor))
    Pai.Adiciona(E);
}

// The group is attached whatever Texto does with the value. A caller that wants no group for an
// empty value must test it first, as GeraXml does for RegimeEspecialTributacao.
void TNFSeW_Agili::Codigo(TElementoXml Pai, const char* Grupo, const std::string& Valor) {
  TElementoXml No = CriaNo(Grupo);
  Texto(No, "Codigo", 1, 2, 1, Valor);
  Pai.Adiciona(No);
}

bool TNFSeW_Agili::GeraXml() {
  ConfiguraParametros();
  TVEZuXmlWriterOptions& Opcoes = PegaOpcoes();
  Opcoes.DecimalChar = '.';
  // GeraServico later puts this text in place of each ";" of a line's description.
  if (Provider) Opcoes.QuebraLinha = Provider->PegaConfigGeral().QuebradeLinha;
  // Alerts and tree are both reset, so a second call does not add to the results of the first.
  ListaDeAlertas.clear();
  Documento = TArvoreXml();
  const std::string NameSpace = Provider ? Provider->PegaConfigMsgDados().XmlRps.xmlns : "";
  TElementoXml Raiz = CriaNo("Rps", NameSpace);
  // The root is handed over while still empty; what is attached to Raiz afterwards still shows in
  // Documento.
  Documento.DefineRaiz(Raiz);
  // The note itself is changed here: number "000123" with series "A" gives the ID "000123A". The
  // reader composes the ID the same way, so the two agree for the same RPS.
  NFSe.InfID.ID = SomenteDigitos(NFSe.IdentificacaoRps.Numero) + NFSe.IdentificacaoRps.Serie;

  const TValores& V = NFSe.Servico.Valores;
  // Takes a pointer to one of the provider's coding methods and calls it on Provider, giving an
  // empty string when that is null. This spares each use below its own null test.
  const auto Codifica = [this](auto Funcao, auto Valor) {
    return Provider ? (Provider->*Funcao)(Valor) : std::string();
  };
  TElementoXml Inf = CriaNo("InfDeclaracaoPrestacaoServico");
  Raiz.Adiciona(Inf);
  Inf.Adiciona(GeraPrestador());
  Texto(Inf, "NfseSubstituida", 1, 15, 0, SomenteDigitos(NFSe.NfseSubstituida));
  Inf.Adiciona(GeraRps());
  Inf.Adiciona(GeraTomador());
  // Either the name or the document number is enough to write the intermediary.
  if (!NFSe.Intermediario.RazaoSocial.empty() ||
      !NFSe.Intermediario.Identificacao.CpfCnpj.empty())
    Inf.Adiciona(GeraIntermediario());
  if (!NFSe.ConstrucaoCivil.CodigoObra.empty()) Inf.Adiciona(GeraConstrucaoCivil());
  if (const std::string Regime = Codifica(&IVEZuNFSeXProvider::CodificaRegimeEspecialTributacao,
                                          NFSe.RegimeEspecialTributacao);
      !Regime.empty())
    Codigo(Inf, "RegimeEspecialTributacao", Regime);
  Texto(Inf, "OptanteSimplesNacional", 1, 1, 1,
        Codifica(&IVEZuNFSeXProvider::CodificaSimNao, NFSe.OptanteSimplesNacional));
  Texto(Inf, "OptanteMEISimei", 1, 1, 1,
        Codifica(&IVEZuNFSeXProvider::CodificaSimNao, NFSe.OptanteMEISimei));
  // Only stRetencao counts as withheld here, while the next test excludes only stNormal. A status
  // that is neither of them writes "no" here and still gets its ResponsavelISSQN group.
  Texto(Inf, "ISSQNRetido", 1, 1, 1,
        Codifica(&IVEZuNFSeXProvider::CodificaSimNao,
                 V.IssRetido == TnfseSituacaoTributaria::stRetencao ? TnfseSimNao::snSim
                                                                    : TnfseSimNao::snNao));
  if (V.IssRetido != TnfseSituacaoTributaria::stNormal)
    Codigo(Inf, "ResponsavelISSQN",
           Codifica(&IVEZuNFSeXProvider::CodificaResponsavelRetencao,
                    NFSe.Servico.ResponsavelRetencao));
  const TDadosServico& S = NFSe.Servico;
  // The tag is a std::string set by the parameters, so AdicionaNo is called directly instead of
  // through Texto, which takes a const char*. The municipal code goes out as it stands; only when
  // it is empty does the masked CNAE replace it.
  if (TElementoXml E = AdicionaNo(tcxTexto, IdElemento, FTagAtividade, 1, 140, 1,
                                  S.CodigoTributacaoMunicipio.empty()
                                      ? FormataCnae(S.CodigoCnae)
                                      : S.CodigoTributacaoMunicipio))
    Inf.Adiciona(E);
  Codigo(Inf, "ExigibilidadeISSQN",
         Codifica(&IVEZuNFSeXProvider::CodificaExigibilidadeISS, S.ExigibilidadeISS));
  Texto(Inf, "BeneficioProcesso", 1, 30, 0, S.NumeroProcesso);
  // The municipality of incidence is written only when the issuer is explicitly marked as not MEI.
  if (NFSe.OptanteMEISimei == TnfseSimNao::snNao) {
    TElementoXml No = CriaNo("MunicipioIncidencia");
    Texto(No, "CodigoMunicipioIBGE", 7, 7, 1, std::to_string(S.MunicipioIncidencia));
    Inf.Adiciona(No);
  }
  Decimal(Inf, "ValorServicos", tcxDecimal2, 15, 1, V.ValorServicos);
  // Only the unconditional discount is sent; the conditional one has no element in this
  // declaration.
  Decimal(Inf, "ValorDescontos", tcxDecimal2, 15, 1, V.DescontoIncondicionado);
  Decimal(Inf, "ValorPis", tcxDecimal2, 15, 1, V.ValorPis);
  Decimal(Inf, "ValorCofins", tcxDecimal2, 15, 1, V.ValorCofins);
  Decimal(Inf, "ValorInss", tcxDecimal2, 15, 1, V.ValorInss);
  Decimal(Inf, "ValorIrrf", tcxDecimal2, 15, 1, V.ValorIr);
  Decimal(Inf, "ValorCsll", tcxDecimal2, 15, 1, V.ValorCsll);
  Decimal(Inf, "ValorOutrasRetencoes", tcxDecimal2, 15, 1, V.OutrasRetencoes);
  Decimal(Inf, "ValorBaseCalculoISSQN", tcxDecimal2, 15, 0, V.BaseCalculo);
  Decimal(Inf, "AliquotaISSQN", tcxDecimal2, 5, 0, V.Aliquota);
  Decimal(Inf, "ValorISSQNCalculado", tcxDecimal2, 15, 0, V.ValorIss);
  // The tax to be paid repeats the calculated tax, and only when both options are explicitly "no";
  // an issuer under either regime gets no such element.
  if (NFSe.OptanteSimplesNacional == TnfseSimNao::snNao &&
      NFSe.OptanteMEISimei == TnfseSimNao::snNao)
    Decimal(Inf, "ValorISSQNRecolher", tcxDecimal2, 15, 0, V.ValorIss);
  // A constant zero: no field of the note feeds this element.
  Decimal(Inf, "ValorDeducaoConstCivil", tcxDecimal2, 15, 1, 0);
  Decimal(Inf, "ValorLiquido", tcxDecimal2, 15, 1, V.ValorLiquidoNfse);
  Texto(Inf, "Observacao", 1, 4000, 0, NFSe.OutrasInformacoes);
  Inf.Adiciona(GeraListaServico());
  Texto(Inf, "Versao", 4, 4, 1, "1.00");
  return true;
}

TElementoXml TNFSeW_Agili::GeraPrestador() {
  TElementoXml No = CriaNo("IdentificacaoPrestador");
  // ChaveAcesso has to be filled before GeraXml runs; its minimum and maximum are both 32
  // characters.
  Texto(No, "ChaveDigital", 32, 32, 1, ChaveAcesso);
  No.Adiciona(GeraCpfCnpj(NFSe.Prestador.IdentificacaoPrestador.CpfCnpj));
  Texto(No, "InscricaoMunicipal", 1, 15, 0,
        NFSe.Prestador.IdentificacaoPrestador.InscricaoMunicipal);
  return No;
}

// This Rps sits inside the declaration and is not the root of the same name. It holds the number,
// series, type and date, and the reader looks for it at the same depth.
TElementoXml TNFSeW_Agili::GeraRps() {
  TElementoXml No = CriaNo("Rps");
  TElementoXml Id = CriaNo("IdentificacaoRps");
  No.Adiciona(Id);
  Texto(Id, "Numero", 1, 15, 1, SomenteDigitos(NFSe.IdentificacaoRps.Numero), "Numero do RPS");
  Texto(Id, "Serie", 1, 5, 1, NFSe.IdentificacaoRps.Serie, "Serie do RPS");
  Texto(Id, "Tipo", 1, 2, 1,
        Provider ? Provider->CodificaTipoRps(NFSe.IdentificacaoRps.Tipo) : std::string(),
        "Tipo do RPS");
  // tcxData with 10 characters writes the date alone, without the time.
  if (TElementoXml E = AdicionaNo(tcxData, IdElemento, "DataEmissao", 10, 10, 1,
                                  TDataHoraCampoXml{NFSe.DataEmissao}, "Data de emissão"))
    No.Adiciona(E);
  return No;
}

TElementoXml TNFSeW_Agili::GeraTomador() {
  const TDadosTomador& T = NFSe.Tomador;
  TElementoXml No = CriaNo("DadosTomador");
  // With no document, name, street, phone or e-mail the element is returned without children, and
  // GeraXml attaches it all the same.
  if (T.IdentificacaoTomador.CpfCnpj.empty() && T.RazaoSocial.empty() &&
      T.Endereco.Endereco.empty() && T.Contato.Telefone.empty() && T.Contato.Email.empty())
    return No;
  // "EX" as the state marks a taker abroad and changes three things together: no
  // IdentificacaoTomador, "2" in LocalEndereco, and EnderecoExterior instead of Endereco. The
  // document number of such a taker is therefore not written.
  const bool Exterior = T.Endereco.UF == "EX";
  if (!Exterior) {
    TElementoXml Id = CriaNo("IdentificacaoTomador");
    Id.Adiciona(GeraCpfCnpj(T.IdentificacaoTomador.CpfCnpj));
    Texto(Id, "InscricaoMunicipal", 1, 15, 0, T.IdentificacaoTomador.InscricaoMunicipal);
    No.Adiciona(Id);
  }
  Texto(No, "RazaoSocial", 1, 115, 0, T.RazaoSocial);
  Texto(No, "LocalEndereco", 1, 1, 1, Exterior ? "2" : "1");
  if (Exterior) {
    TElementoXml Ext = CriaNo("EnderecoExterior");
    // Of the address abroad only the street text and the country go out.
    Texto(Ext, "Descricao", 1, 125, 0, T.Endereco.Endereco);
    TElementoXml Pais = CriaNo("Pais");
    Texto(Pais, "CodigoPaisBacen", 4, 4, 1, std::to_string(T.Endereco.CodigoPais));
    Texto(Pais, "Descricao", 1, 300, 0, T.Endereco.xPais);
    Ext.Adiciona(Pais);
    No.Adiciona(Ext);
  } else {
    No.Adiciona(GeraEndereco());
  }
  if (!T.Contato.Telefone.empty() || !T.Contato.Email.empty()) {
    TElementoXml Contato = CriaNo("Contato");
    Texto(Contato, "Telefone", 1, 14, 0, SomenteDigitos(T.Contato.Telefone));
    Texto(Contato, "Email", 1, 300, 0, T.Contato.Email);
    No.Adiciona(Contato);
  }
  Texto(No, "InscricaoEstadual", 1, 20, 0, T.IdentificacaoTomador.InscricaoEstadual);
  return No;
}

// Called only for a taker whose state is not "EX".
TElementoXml TNFSeW_Agili::GeraEndereco() {
  const TEndereco& E = NFSe.Tomador.Endereco;
  TElementoXml No = CriaNo("Endereco");
  Texto(No, "TipoLogradouro", 1, 120, 1, E.TipoLogradouro);
  Texto(No, "Logradouro", 1, 120, 1, E.Endereco);
  Texto(No, "Numero", 1, 10, 1, E.Numero);
  Texto(No, "Complemento", 1, 300, 0, E.Complemento);
  Texto(No, "Bairro", 1, 120, 0, E.Bairro);
  // Municipio is attached even when none of its three fields produced an element.
  TElementoXml Municipio = CriaNo("Municipio");
  Texto(Municipio, "CodigoMunicipioIBGE", 7, 7, 0, SomenteDigitos(E.CodigoMunicipio));
  Texto(Municipio, "Descricao", 1, 300, 0, E.xMunicipio);
  Texto(Municipio, "Uf", 2, 2, 0, E.UF);
  No.Adiciona(Municipio);
  TElementoXml Pais = CriaNo("Pais");
  Texto(Pais, "CodigoPaisBacen", 4, 4, 1, std::to_string(E.CodigoPais));
  Texto(Pais, "Descricao", 1, 300, 0, E.xPais);
  No.Adiciona(Pais);
  Texto(No, "Cep", 8, 8, 0, SomenteDigitos(E.CEP));
  return No;
}

TElementoXml TNFSeW_Agili::GeraIntermediario() {
  const TDadosIntermediario& I = NFSe.Intermediario;
  TElementoXml No = CriaNo("Intermediario");
  TElementoXml Id = CriaNo("IdentificacaoIntermediario");
  // The identification group is written even when only the name caused the intermediary to be
  // included.
  Id.Adiciona(GeraCpfCnpj(I.Identificacao.CpfCnpj));
  Texto(Id, "InscricaoMunicipal", 1, 15, 0, I.Identificacao.InscricaoMunicipal);
  No.Adiciona(Id);
  Texto(No, "RazaoSocial", 1, 115, 0, I.RazaoSocial);
  return No;
}

TElementoXml TNFSeW_Agili::GeraConstrucaoCivil() {
  TElementoXml No = CriaNo("ConstrucaoCivil");
  Texto(No, "CodigoObra", 1, 15, 1, NFSe.ConstrucaoCivil.CodigoObra);
  Texto(No, "Art", 1, 15, 1, NFSe.ConstrucaoCivil.Art);
  return No;
}

TElementoXml TNFSeW_Agili::GeraListaServico() {
  TElementoXml No = CriaNo("ListaServico");
  const TItemServicoCollection& Itens = NFSe.Servico.ItemServico;
  // Every line is written before the count is compared with 10; nothing here shortens a longer
  // list.
  for (size_t I = 0; I < Itens.Count(); ++I) No.Adiciona(GeraServico(Itens.PegaItem(I)));
  ConfereMaximoOcorrencias(IdElemento, "DadosServico", Itens.Count(), 10);
  return No;
}

TElementoXml TNFSeW_Agili::GeraServico(const TItemServicoCollectionItem& Item) {
  TElementoXml No = CriaNo("DadosServico");
  // A copy, because the item is const and its text is about to change. The ";" separators become
  // line breaks before the length limit applies, so a break text longer than one character uses up
  // more of the 2000.
  std::string Discriminacao = Item.Descricao;
  TrocaTodos(Discriminacao, ";", PegaOpcoes().QuebraLinha);
  Texto(No, "Discriminacao", 1, 2000, 1, Discriminacao);
  Texto(No, "CodigoCnae", 1, 11, FOcorrenciasCnae, FormataCnae(Item.CodCnae));
  Texto(No, "ItemLei116", 1, 140, FOcorrenciasItemLei116, ItemLei116(Item.CodServ));
  Decimal(No, "Quantidade", tcxDecimal4, 17, 1, Item.Quantidade);
  // This is the price of one unit, not the line's total; the reader gets the total back by
  // multiplying by the quantity.
  Decimal(No, "ValorServico", tcxDecimal2, 15, 1, Item.ValorUnitario);
  Decimal(No, "ValorDesconto", tcxDecimal2, 15, 1, Item.ValorDesconto);
  const TDadosProfissionalParceiro& P = Item.DadosProfissionalParceiro;
  // The partner's document number alone decides: a name or percentage without it writes nothing.
  if (!Utf8::Apara(P.Identificacao.CpfCnpj).empty()) {
    TElementoXml Parceiro = CriaNo("DadosProfissionalParceiro");
    TElementoXml Id = CriaNo("IdentificacaoProfissionalParceiro");
    Id.Adiciona(GeraCpfCnpj(P.Identificacao.CpfCnpj));
    Texto(Id, "InscricaoMunicipal", 1, 100, 1, P.Identificacao.InscricaoMunicipal);
    Parceiro.Adiciona(Id);
    Texto(Parceiro, "RazaoSocial", 1, 120, 1, P.RazaoSocial);
    Decimal(Parceiro, "PercentualProfissionalParceiro", tcxDecimal2, 5, 1,
            P.PercentualProfissionalParceiro);
    No.Adiciona(Parceiro);
  }
  return No;
}

// Reader.

bool TNFSeR_Agili::LeXml() {
  const TElementoXml Raiz = AbreDocumento();
  // The local name ignores any namespace prefix. A root with any other name is taken as an RPS, so
  // the result is true even for a document that fills nothing.
  if (Raiz.NomeLocal() == "Nfse") {
    tpXML = TTipoXmlNFSe::txmlNFSe;
    LeXmlNfse(Raiz);
  } else {
    tpXML = TTipoXmlNFSe::txmlRPS;
    LeXmlRps(Raiz);
  }
  return true;
}

bool TNFSeR_Agili::LeXmlNfse(TElementoXml No) {
  // These fields outlive a single read. Clearing them keeps the codes of an earlier note out of
  // one that has no service lines.
  FCnae.clear();
  FItemLei116.clear();
  NFSe.Numero = TextoDoFilho(No, "Numero");
  NFSe.CodigoVerificacao = TextoDoFilho(No, "CodigoAutenticidade");
  // The note's date is read with its time, while the RPS date below is read as a date only.
  NFSe.DataEmissao = DataDe(LeConteudo(No.FilhoLocal("DataEmissao"), tcxDataHora));
  if (const TElementoXml Situacao = No.FilhoLocal("SituacaoNfse")) {
    const std::string Codigo = TextoDoFilho(Situacao, "Codigo");
    // std::stoi throws on text that is empty, not numeric or too large. All of these end as 0,
    // which matches neither code tested below.
    try {
      NFSe.Situacao = std::stoi(Codigo);
    } catch (const std::exception&) {
      NFSe.Situacao = 0;
    }
    // Only -8 and -2 change SituacaoNfse; after any other code it keeps the value it had.
    if (NFSe.Situacao == -8) NFSe.SituacaoNfse = TStatusNFSe::snNormal;
    if (NFSe.Situacao == -2) {
      NFSe.SituacaoNfse = TStatusNFSe::snCancelado;
      NFSe.MotivoCancelamento = TextoDoFilho(Situacao, "MotivoCancelamento");
    }
  }
  if (const TElementoXml Municipio =
          No.FilhoLocal("IdentificacaoOrgaoGerador").FilhoLocal("Municipio")) {
    NFSe.OrgaoGerador.CodigoMunicipio = TextoDoFilho(Municipio, "CodigoMunicipioIBGE");
    NFSe.OrgaoGerador.Uf = TextoDoFilho(Municipio, "Uf");
  }
  // This block gives the issuer's names, address and contact; the document number and registration
  // come from the declaration's IdentificacaoPrestador.
  if (const TElementoXml Prestador = No.FilhoLocal("DadosPrestador")) {
    TDadosPrestador& P = NFSe.Prestador;
    P.RazaoSocial = TextoDoFilho(Prestador, "RazaoSocial");
    P.NomeFantasia = TextoDoFilho(Prestador, "NomeFantasia");
    if (const TElementoXml E = Prestador.FilhoLocal("Endereco")) LeEndereco(E, P.Endereco);
    if (const TElementoXml C = Prestador.FilhoLocal("Contato")) {
      P.Contato.Telefone = TextoDoFilho(C, "Telefone");
      P.Contato.Email = TextoDoFilho(C, "Email");
    }
  }
  if (const TElementoXml Declaracao = No.FilhoLocal("DeclaracaoPrestacaoServico"))
    LeInfDeclaracaoPrestacaoServico(Declaracao);
  // Comes last, when the note's fields are loaded, and leaves a link that is already there.
  if (NFSe.Link.empty()) MontaLinkNFSe();
  return true;
}

bool TNFSeR_Agili::LeXmlRps(TElementoXml No) {
  // The second name is the one GeraXml writes. With neither present the note stays as it was and
  // the result is still true.
  TElementoXml Declaracao = No.FilhoLocal("DeclaracaoPrestacaoServico");
  if (!Declaracao) Declaracao = No.FilhoLocal("InfDeclaracaoPrestacaoServico");
  if (Declaracao) LeInfDeclaracaoPrestacaoServico(Declaracao);
  return true;
}

// Serves both the issuer and the taker.
void TNFSeR_Agili::LeEndereco(TElementoXml No, TEndereco& E) {
  E.TipoLogradouro = TextoDoFilho(No, "TipoLogradouro");
  E.Endereco = TextoDoFilho(No, "Logradouro");
  E.Numero = TextoDoFilho(No, "Numero");
  E.Complemento = TextoDoFilho(No, "Complemento");
  E.Bairro = TextoDoFilho(No, "Bairro");
  if (const TElementoXml Municipio = No.FilhoLocal("Municipio")) {
    E.CodigoMunicipio = TextoDoFilho(Municipio, "CodigoMunicipioIBGE");
    if (Utf8::Tamanho(E.CodigoMunicipio) < 7) {
      // The state's two characters, then the rest as five digits.
      const std::string Resto = Utf8::Copia(E.CodigoMunicipio, 2, 5);
      const bool Numero = !Resto.empty() && SomenteDigitos(Resto) == Resto;
      // Restores zeros lost in the middle of the code: "41690" splits into "41" and "690" and
      // becomes "4100690". A rest that is empty or not purely digits counts as 0, so "41" becomes
      // "4100000".
      E.CodigoMunicipio = Utf8::Copia(E.CodigoMunicipio, 0, 2) +
                          CompletaEsquerda(std::to_string(Numero ? DigitosComoNumero(Resto) : 0),
                                           5, '0');
    }
    E.UF = TextoDoFilho(Municipio, "Uf");
    std::string UF, Nome;
    // The lookup needs the completed code, so it follows the padding. The city name is taken from
    // the lookup and not from the element's Descricao, whereas the state in the XML wins and the
    // looked-up one only fills a gap.
    LeUFNomeMunicipio(static_cast<int32_t>(DigitosComoNumero(E.CodigoMunicipio)), UF, Nome);
    E.xMunicipio = Nome;
    if (E.UF.empty()) E.UF = UF;
  }
  if (const TElementoXml Pais = No.FilhoLocal("Pais"))
    E.CodigoPais = static_cast<int32_t>(DigitosComoNumero(TextoDoFilho(Pais, "CodigoPaisBacen")));
  E.CEP = TextoDoFilho(No, "Cep");
}

void TNFSeR_Agili::LeInfDeclaracaoPrestacaoServico(TElementoXml No) {
  // Receives the success flag of the decoding calls; no branch here depends on it.
  bool Ok = false;
  if (const TElementoXml Id = No.FilhoLocal("IdentificacaoPrestador")) {
    const TElementoXml Doc = Id.FilhoLocal("CpfCnpj");
    // The issuer's CNPJ is tried before the CPF, the taker's the other way round; the order
    // matters only if both are filled.
    std::string CpfCnpj = TextoDoFilho(Doc, "Cnpj");
    if (CpfCnpj.empty()) CpfCnpj = TextoDoFilho(Doc, "Cpf");
    NFSe.Prestador.IdentificacaoPrestador.CpfCnpj = CpfCnpj;
    NFSe.Prestador.IdentificacaoPrestador.InscricaoMunicipal =
        TextoDoFilho(Id, "InscricaoMunicipal");
  }
  if (const TElementoXml Rps = No.FilhoLocal("Rps")) {
    NFSe.DataEmissaoRps = DataDe(LeConteudo(Rps.FilhoLocal("DataEmissao"), tcxData));
    if (const TElementoXml Id = Rps.FilhoLocal("IdentificacaoRps")) {
      NFSe.IdentificacaoRps.Numero = TextoDoFilho(Id, "Numero");
      NFSe.IdentificacaoRps.Serie = TextoDoFilho(Id, "Serie");
      if (Provider)
        NFSe.IdentificacaoRps.Tipo = Provider->DecodificaTipoRps(Ok, TextoDoFilho(Id, "Tipo"));
    }
    // Composed from the values just read, as GeraXml does, instead of being taken from an
    // attribute.
    NFSe.InfID.ID = SomenteDigitos(NFSe.IdentificacaoRps.Numero) + NFSe.IdentificacaoRps.Serie;
  }
  if (const TElementoXml Tomador = No.FilhoLocal("DadosTomador")) {
    TDadosTomador& T = NFSe.Tomador;
    T.RazaoSocial = TextoDoFilho(Tomador, "RazaoSocial");
    T.IdentificacaoTomador.InscricaoEstadual = TextoDoFilho(Tomador, "InscricaoEstadual");
    if (const TElementoXml Id = Tomador.FilhoLocal("IdentificacaoTomador")) {
      T.IdentificacaoTomador.InscricaoMunicipal = TextoDoFilho(Id, "InscricaoMunicipal");
      const TElementoXml Doc = Id.FilhoLocal("CpfCnpj");
      std::string CpfCnpj = TextoDoFilho(Doc, "Cpf");
      if (CpfCnpj.empty()) CpfCnpj = TextoDoFilho(Doc, "Cnpj");
      T.IdentificacaoTomador.CpfCnpj = CpfCnpj;
    }
    if (const TElementoXml E = Tomador.FilhoLocal("Endereco")) LeEndereco(E, T.Endereco);
    if (const TElementoXml C = Tomador.FilhoLocal("Contato")) {
      T.Contato.Telefone = TextoDoFilho(C, "Telefone");
      T.Contato.Email = TextoDoFilho(C, "Email");
    }
  }
  // Everything below needs Provider to decode, and the later calls use it without another test.
  // Without it only the issuer, the RPS and the taker are filled: no service lines and no amounts.
  if (!Provider) return;
  if (const TElementoXml Regime = No.FilhoLocal("RegimeEspecialTributacao"))
    NFSe.RegimeEspecialTributacao =
        Provider->DecodificaRegimeEspecialTributacao(Ok, TextoDoFilho(Regime, "Codigo"));
  NFSe.OptanteSimplesNacional =
      Provider->DecodificaSimNao(Ok, TextoDoFilho(No, "OptanteSimplesNacional"));
  NFSe.NfseSubstituida = TextoDoFilho(No, "NfseSubstituida");
  NFSe.OptanteMEISimei = Provider->DecodificaSimNao(Ok, TextoDoFilho(No, "OptanteMEISimei"));
  TDadosServico& S = NFSe.Servico;
  // A group that is absent leaves the note's present value, here and for the exigibility.
  if (const TElementoXml R = No.FilhoLocal("ResponsavelISSQN"))
    S.ResponsavelRetencao = Provider->DecodificaResponsavelRetencao(Ok, TextoDoFilho(R, "Codigo"));
  if (const TElementoXml E = No.FilhoLocal("ExigibilidadeISSQN"))
    S.ExigibilidadeISS = Provider->DecodificaExigibilidadeISS(Ok, TextoDoFilho(E, "Codigo"));
  // Must come before the copies of FCnae and FItemLei116 below, which it fills.
  LeListaServico(No.FilhoLocal("ListaServico"));
  // The activity element's name varies by municipality, so three names are tried and the first
  // with text wins.
  S.CodigoTributacaoMunicipio = TextoDoFilho(No, "CodigoAtividadeEconomica");
  if (S.CodigoTributacaoMunicipio.empty())
    S.CodigoTributacaoMunicipio = TextoDoFilho(No, "CodigoCnaeAtividadeEconomica");
  if (S.CodigoTributacaoMunicipio.empty())
    S.CodigoTributacaoMunicipio = TextoDoFilho(No, "ItemLei116AtividadeEconomica");
  // The service as a whole gets the codes of the last line: with lines "14.01" and "7.02",
  // ItemListaServico becomes "07.02".
  S.CodigoCnae = FCnae;
  S.ItemListaServico = FItemLei116;
  S.xItemListaServico = DescricaoItemServico(FItemLei116);
  S.NumeroProcesso = TextoDoFilho(No, "BeneficioProcesso");

  TValores& V = S.Valores;
  V.ValorServicos = DecimalDoFilho(No, "ValorServicos");
  V.DescontoIncondicionado = DecimalDoFilho(No, "ValorDescontos");
  V.ValorPis = DecimalDoFilho(No, "ValorPis");
  V.ValorCofins = DecimalDoFilho(No, "ValorCofins");
  V.ValorInss = DecimalDoFilho(No, "ValorInss");
  V.ValorIr = DecimalDoFilho(No, "ValorIrrf");
  V.ValorCsll = DecimalDoFilho(No, "ValorCsll");
  V.ValorOutrasRetencoes = DecimalDoFilho(No, "ValorOutrasRetencoes");
  V.BaseCalculo = DecimalDoFilho(No, "ValorBaseCalculoISSQN");
  V.Aliquota = DecimalDoFilho(No, "AliquotaISSQN");
  V.ValorIss = DecimalDoFilho(No, "ValorISSQNCalculado");
  // Sums the five federal amounts; the other withholdings stay out. PIS 6.50, COFINS 30.00, INSS
  // 0, IR 15.00 and CSLL 10.00 give 61.50.
  V.RetencoesFederais = V.ValorPis + V.ValorCofins + V.ValorInss + V.ValorIr + V.ValorCsll;
  // A withheld tax is withheld in full, so the amount is copied from the calculated tax. Any
  // answer other than "yes" resets both fields, leaving no trace of an earlier value.
  if (Provider->DecodificaSimNao(Ok, TextoDoFilho(No, "ISSQNRetido")) == TnfseSimNao::snSim) {
    V.ValorIssRetido = V.ValorIss;
    V.IssRetido = TnfseSituacaoTributaria::stRetencao;
  } else {
    V.ValorIssRetido = 0;
    V.IssRetido = TnfseSituacaoTributaria::stNormal;
  }
  V.ValorLiquidoNfse = DecimalDoFilho(No, "ValorLiquido");
  // Computed here, unlike the net amount, which is read from the XML. The declaration brings no
  // conditional discount, so that term is whatever the note already held: 1000.00 less 0 and 50.00
  // gives 950.00.
  V.ValorTotalNotaFiscal = V.ValorServicos - V.DescontoCondicionado - V.DescontoIncondicionado;
  NFSe.OutrasInformacoes = RestauraQuebras(TextoDoFilho(No, "Observacao"));
  if (const TElementoXml M = No.FilhoLocal("MunicipioIncidencia")) {
    S.CodigoMunicipio = TextoDoFilho(M, "CodigoMunicipioIBGE");
    S.CodigoPais = 1058;
    const std::string Codigo = S.CodigoMunicipio;
    // Requires the whole text to be digits, because DigitosComoNumero would skip over letters:
    // "41A" gives 0 here and not 41.
    S.MunicipioIncidencia = !Codigo.empty() && SomenteDigitos(Codigo) == Codigo
                                ? static_cast<int32_t>(DigitosComoNumero(Codigo))
                                : 0;
  }
}

void TNFSeR_Agili::LeListaServico(TElementoXml No) {
  if (!No) return;
  for (const TElementoXml& Linha : No.Filhos("DadosServico")) {
    // Lines are added after any the note already has.
    TItemServicoCollectionItem& Item = NFSe.Servico.ItemServico.AdicionaItem();
    Item.Descricao = RestauraQuebras(TextoDoFilho(Linha, "Discriminacao"));
    // Each pass overwrites both fields, so the last line decides what the caller copies, even if
    // its codes are empty.
    FCnae = TextoDoFilho(Linha, "CodigoCnae");
    FItemLei116 = TextoDoFilho(Linha, "ItemLei116");
    if (!FItemLei116.empty()) {
      // Brings the code to two digits, a point and the rest. "14.01" stays the same; "7.02" is
      // 702, padded to "0702", then "07.02". A number below 100 is an item without a subitem and
      // gets subitem 01: "7" becomes 701, then "07.01".
      int64_t N = DigitosComoNumero(FItemLei116);
      if (N < 100) N = N * 100 + 1;
      std::string Quatro = std::to_string(N);
      if (Quatro.size() < 4) Quatro.insert(0, 4 - Quatro.size(), '0');
      FItemLei116 = Quatro.substr(0, 2) + "." + Quatro.substr(2);
    }
    Item.Quantidade = DecimalDoFilho(Linha, "Quantidade", tcxDecimal4);
    Item.ValorUnitario = DecimalDoFilho(Linha, "ValorServico");
    // The discount is kept apart and not subtracted: 2 units at 50.00 give 100.00 whatever
    // ValorDesconto says.
    Item.ValorTotal = Item.ValorUnitario * Item.Quantidade;
    Item.ValorDesconto = DecimalDoFilho(Linha, "ValorDesconto");
    if (const TElementoXml Parceiro = Linha.FilhoLocal("DadosProfissionalParceiro")) {
      TIdentificacao& Id = Item.DadosProfissionalParceiro.Identificacao;
      if (const TElementoXml I = Parceiro.FilhoLocal("IdentificacaoProfissionalParceiro")) {
        // The document number may sit directly in the identification or inside CpfCnpj; the first
        // of the three places with text is used.
        std::string Doc = TextoDoFilho(I, "Cnpj");
        const TElementoXml CpfCnpj = I.FilhoLocal("CpfCnpj");
        if (Doc.empty()) Doc = TextoDoFilho(CpfCnpj, "Cpf");
        if (Doc.empty()) Doc = TextoDoFilho(CpfCnpj, "Cnpj");
        // More than 11 characters cannot be a CPF, so the number is completed to the 14 of a CNPJ:
        // one of 13 digits gains a leading zero. Shorter numbers stay as read.
        if (Utf8::Tamanho(Doc) > 11) Doc = CompletaEsquerda(Utf8::Apara(Doc), 14, '0');
        Id.CpfCnpj = Doc;
        Id.InscricaoMunicipal = TextoDoFilho(I, "InscricaoMunicipal");
      }
      Item.DadosProfissionalParceiro.RazaoSocial = TextoDoFilho(Parceiro, "RazaoSocial");
      Item.DadosProfissionalParceiro.PercentualProfissionalParceiro =
          DecimalDoFilho(Parceiro, "PercentualProfissionalParceiro");
    }
  }
}

}  // namespace NFSe
