/*
 * Connects the maintenance invoice rules to the database and to the form. One set of functions
 * gives the rules their reads, as callbacks over queries and two client datasets, and the tax
 * settings their totals start from. Another takes the finished notes and writes headers, addresses
 * and items into client datasets, with serial numbers handled in a separate call that uses the
 * item keys. The last part builds the fields of an invoice tab, told apart by a suffix, and
 * clears, enables, validates and reads them. A tab without a freight type field is treated as
 * having the fiscal message alone.
 */
#include "forms/servicos/NotasManutencaoTela.h"

#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/faturamento/LimitesRetencaoEmpresa.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/EventosTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/TributacaoNFSaida.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/faturamento/CabecalhoNotaSaida.h"

namespace NM = NotasManutencao;
namespace RTN = RegrasTotaisNota;

namespace {

// Runs a named query for one key and returns it already open. The caller owns the dataset and must
// test IsEmpty, since an unknown key gives no row.
std::unique_ptr<TKvClientDataSet> LinhaNotasManut(const char* Nome, int Chave) {
  auto Q = ConsultaTela(Nome);
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Chave);
  Q->Abre();
  return Q;
}

// Turns the current row of the product query into the structure the rules use. An empty query
// returns the structure with its default values, so callers get no error for a product without a
// row. The field names here must match the query's columns.
NM::TInformacoesProduto InformacoesDaLinhaManut(const TClientDataSet& Q) {
  NM::TInformacoesProduto I;
  if (Q.IsEmpty()) return I;
  const auto T = [&Q](const char* C) { return Q.FieldByName(C).AsString(); };
  const auto N = [&Q](const char* C) { return Q.FieldByName(C).AsInteger(); };
  const auto D = [&Q](const char* C) { return Q.FieldByName(C).AsBCD(); };
  I.CodigoProdutoCliente = T("SCODIGOPRODUTOCLIENTE");
  I.FK_TipoProduto = N("IFK_TIPOPRODUTO");
  I.PercentualTotalImpostos = D("NPERCENTUALTOTALIMPOSTOS");
  I.CodigoServico = N("ICODIGOSERVICO");
  I.FK_UnidadeSaida = N("IFK_UNIDADESAIDA");
  I.ClassificacaoFiscalIpi = T("CCLASSIFICACAOFISCALIPI");
  I.FK_OrigemMercadoria = N("IFK_ORIGEMMERCADORIA");
  I.AliquotaII = D("NALIQUOTAII");
  I.FK_SituacaoTributariaIpi = N("IFK_SITUACAOTRIBUTARIAIPI");
  I.FK_EnquadramentoIpi = N("IFK_ENQUADRAMENTOIPI");
  I.AliquotaIpi = D("NALIQUOTAIPI");
  I.CEST = T("SCEST");
  I.FK_SituacaoTributariaIcms = N("IFK_SITUACAOTRIBUTARIAICMS");
  I.CalculaSTPorCargaMedia = T("SCALCULASTPORCARGAMEDIA");
  I.ReducaoIcms = D("NREDUCAOICMS");
  I.AliquotaIcms = D("NALIQUOTAICMS");
  I.IVASubstTrib = D("NIVASUBSTTRIB");
  I.ReducaoIcmsST = D("NREDUCAOICMSST");
  I.AliquotaIcmsST = D("NALIQUOTAICMSST");
  I.AliquotaFCP = D("NALIQUOTAFCP");
  I.AliquotaIcmsInterestadual = D("NALIQUOTAICMSINTERESTADUAL");
  I.AliquotaIcmsUFDestino = D("NALIQUOTAICMSUFDESTINO");
  I.AliquotaIcmsOpPropria = D("NALIQUOTAICMSOPPROPRIA");
  I.ReducaoIcmsOpPropria = D("NREDUCAOICMSOPPROPRIA");
  I.FK_TipoCalculoPisCofins = N("IFK_TIPOCALCULOPISCOFINS");
  I.FK_SituacaoTributariaPis = N("IFK_SITUACAOTRIBUTARIAPIS");
  I.AliquotaPis = D("NALIQUOTAPIS");
  I.FK_SituacaoTributariaCofins = N("IFK_SITUACAOTRIBUTARIACOFINS");
  I.AliquotaCofins = D("NALIQUOTACOFINS");
  I.FK_NaturezaFiscal = N("IFK_NATUREZAFISCAL");
  I.IncorporaNoTotal = T("SINCORPORANOTOTAL");
  I.LancaMatPrimaBenef = T("SLANCAMATPRIMABENEF");
  I.GeraFinanceiro = T("SGERAFINANCEIRO");
  I.Faturamento = T("SFATURAMENTO");
  I.DestacaDadosFCINF = T("SDESTACADADOSFCINF");
  I.FK_ProdutosFCI = N("IFK_PRODUTOSFCI");
  I.CodigoFCI = T("SCODIGOFCI");
  I.ConteudoImportacao = D("NCONTEUDOIMPORTACAO");
  I.FK_SituacaoTributariaSimples = N("IFK_SITUACAOTRIBUTARIASIMPLES");
  I.BaseIcmsSTAnterior = D("NBASEICMSSTANTERIOR");
  I.ValorIcmsSTAnterior = D("NVALORICMSSTANTERIOR");
  return I;
}

// Gives a dataset new parameters and reads it again. The order matters: it must be closed for the
// next opening to run with the new values, and the values go in after FetchParams, into the
// parameters that call brings. A name absent from them is an error of ParamByName.
void ReabreManut(TKvClientDataSet& D, const std::vector<std::pair<const char*, TValor>>& Parametros) {
  D.Close();
  D.FetchParams();
  for (const auto& [Nome, Valor] : Parametros) D.Params.ParamByName(Nome).Value = Valor;
  D.Open();
}

// In these structures 0 means no value. Writing null instead keeps a foreign key from pointing at
// a row 0 that was never meant.
void InteiroOuNuloManut(TField& F, int Valor) {
  if (Valor != 0)
    F.SetAsInteger(Valor);
  else
    F.Clear();
}

// "hh:mm" as the time of a day.
TDateTime HoraManut(const std::string& Texto) {
  // Reads up to two characters from the given position and skips what is not a digit. "08:35"
  // gives 8 from position 0 and 35 from position 3, while an empty text gives 0 and 0. The hour
  // must take two places, since the minutes are looked for at position 3 whatever comes before.
  const auto Parte = [&Texto](size_t De) {
    int V = 0;
    for (size_t K = De; K < De + 2 && K < Texto.size(); ++K)
      if (Texto[K] >= '0' && Texto[K] <= '9') V = V * 10 + (Texto[K] - '0');
    return V;
  };
  return EncodeTime(Parte(0), Parte(3), 0, 0);
}

// Adds a row when the dataset is empty and otherwise overwrites the current one, so a second call
// on the same rows replaces the address instead of adding another.
void EscreveEnderecoManut(TKvClientDataSet& D, const NM::TEnderecoNota& E) {
  if (D.IsEmpty())
    D.Append();
  else
    D.Edit();
  D.FieldByName("FK_NotaFiscalSaida").SetAsInteger(E.FK_NotaFiscalSaida);
  D.FieldByName("FK_TipoEndereco").SetAsInteger(E.FK_TipoEndereco);
  D.FieldByName("Endereco").SetAsString(E.Endereco);
  D.FieldByName("Numero").SetAsString(E.Numero);
  D.FieldByName("Complemento").SetAsString(E.Complemento);
  D.FieldByName("Bairro").SetAsString(E.Bairro);
  D.FieldByName("Cidade").SetAsString(E.Cidade);
  D.FieldByName("UF").SetAsString(E.UF);
  D.FieldByName("CEP").SetAsString(E.CEP);
  InteiroOuNuloManut(D.FieldByName("CodigoMunicipio"), E.CodigoMunicipio);
  // Written when there is one; an empty value leaves the field as it is, unlike the texts above,
  // which are written even when empty.
  if (!E.CNPJEntrega.empty()) D.FieldByName("CNPJEntrega").SetAsString(E.CNPJEntrega);
  D.Post();
}

// Appends one item row. The item gives its identity and descriptive fields, and its Valores the
// quantities, taxes and proportional shares. Whole numbers passed through Int become null at 0,
// but decimals are written even when 0, so a zero tax is stored as zero and not as unknown.
void EscreveItemManut(TKvClientDataSet& D, const NM::TItemNotaManutencao& I) {
  const auto& V = I.Valores;
  const auto Dec = [&D](const char* C, const TDecimal& Valor) { D.FieldByName(C).SetAsBCD(Valor); };
  const auto Int = [&D](const char* C, int Valor) { InteiroOuNuloManut(D.FieldByName(C), Valor); };
  const auto Txt = [&D](const char* C, const std::string& Valor) { D.FieldByName(C).SetAsString(Valor); };
  D.Append();
  // The key comes with the item, set before this point, and is not assigned here.
  // GravaNumerosSerieManutencao later uses the same Pk, so the two must agree.
  D.FieldByName("Pk").SetAsInteger(I.Pk);
  D.FieldByName("FK_NotaFiscalSaida").SetAsInteger(I.FK_NotaFiscalSaida);
  D.FieldByName("CodItem").SetAsInteger(I.CodItem);
  Int("FK_GradeProdutos", V.FK_GradeProdutos);
  Int("FK_TipoProduto", V.FK_TipoProduto);
  Txt("DescricaoProduto", I.DescricaoProduto);
  Txt("CodigoProdutoCliente", I.CodigoProdutoCliente);
  Int("CodigoServico", I.CodigoServico);
  Int("FK_UnidadeMedida", I.FK_UnidadeMedida);
  Txt("ClassificacaoIpi", I.ClassificacaoIpi);
  Txt("CEST", I.CEST);
  Int("FK_NaturezaFiscal", I.FK_NaturezaFiscal);
  Txt("IncorporaNoTotal", I.IncorporaNoTotal);
  Int("FK_ProdutosFCI", I.FK_ProdutosFCI);
  Dec("QuantidadeItem", V.QuantidadeItem.Decimal());
  Dec("ValorUnitarioBruto", I.ValorUnitarioBruto);
  Dec("ValorUnitario", V.ValorUnitario.Decimal());
  Dec("ValorTotal", V.ValorTotal.Decimal());
  Dec("DescontoProporcional", V.DescontoProporcional.Decimal());
  Dec("FreteProporcional", V.FreteProporcional.Decimal());
  Dec("SeguroProporcional", V.SeguroProporcional.Decimal());
  Dec("DespAcessoriaProporcional", V.DespAcessoriaProporcional.Decimal());
  Dec("DespesasAduaneiras", V.DespesasAduaneiras.Decimal());
  Dec("PercentualTotalImpostos", V.PercentualTotalImpostos.Decimal());
  Dec("ValorTotalImpostos", V.ValorTotalImpostos.Decimal());
  Int("FK_OrigemMercadoria", V.FK_OrigemMercadoria);
  Dec("AliquotaII", V.AliquotaII.Decimal());
  Int("FK_SituacaoTributariaIcms", V.FK_SituacaoTributariaIcms);
  Int("FK_SituacaoTributariaSimples", V.FK_SituacaoTributariaSimples);
  Dec("ReducaoIcms", V.ReducaoIcms.Decimal());
  Dec("BaseIcms", V.BaseIcms.Decimal());
  Dec("AliquotaIcms", V.AliquotaIcms.Decimal());
  Dec("ValorIcms", V.ValorIcms.Decimal());
  Dec("ValorIcmsSimples", V.ValorIcmsSimples.Decimal());
  Txt("CalculaSTPorCargaMedia", V.CalculaSTPorCargaMedia);
  Dec("IvaSubstTrib", V.IvaSubstTrib.Decimal());
  Dec("ReducaoIcmsSubstTrib", V.ReducaoIcmsSubstTrib.Decimal());
  Dec("BaseIcmsSubstTrib", V.BaseIcmsSubstTrib.Decimal());
  Dec("AliquotaIcmsSubstTrib", V.AliquotaIcmsSubstTrib.Decimal());
  Dec("ValorIcmsSubstTrib", V.ValorIcmsSubstTrib.Decimal());
  Dec("BaseIcmsSTAnterior", V.BaseIcmsSTAnterior.Decimal());
  Dec("ValorIcmsSTAnterior", V.ValorIcmsSTAnterior.Decimal());
  Dec("BaseIcmsUFDestino", V.BaseIcmsUFDestino.Decimal());
  Dec("AliquotaFCPUFDestino", V.AliquotaFCPUFDestino.Decimal());
  Dec("AliquotaIcmsUFDestino", V.AliquotaIcmsUFDestino.Decimal());
  Dec("AliquotaIcmsInterestadual", V.AliquotaIcmsInterestadual.Decimal());
  Dec("PercPartilhaInterestadual", V.PercPartilhaInterestadual.Decimal());
  Dec("ValorFCPUFDestino", V.ValorFCPUFDestino.Decimal());
  Dec("ValorIcmsInterestUFDestino", V.ValorIcmsInterestUFDestino.Decimal());
  Dec("ValorIcmsInterestUFRemetente", V.ValorIcmsInterestUFRemetente.Decimal());
  Int("FK_SituacaoTributariaIpi", V.FK_SituacaoTributariaIpi);
  Int("FK_EnquadramentoIpi", V.FK_EnquadramentoIpi);
  Dec("BaseIpi", V.BaseIpi.Decimal());
  Dec("AliquotaIpi", V.AliquotaIpi.Decimal());
  Dec("ValorIpi", V.ValorIpi.Decimal());
  Int("FK_TipoCalculoPisCofins", V.FK_TipoCalculoPisCofins);
  Int("FK_SituacaoTributariaPis", V.FK_SituacaoTributariaPis);
  Dec("BasePis", V.BasePis.Decimal());
  Dec("AliquotaPis", V.AliquotaPis.Decimal());
  Dec("ValorPis", V.ValorPis.Decimal());
  Int("FK_SituacaoTributariaCofins", V.FK_SituacaoTributariaCofins);
  Dec("BaseCofins", V.BaseCofins.Decimal());
  Dec("AliquotaCofins", V.AliquotaCofins.Decimal());
  Dec("ValorCofins", V.ValorCofins.Decimal());
  D.Post();
}

}  // namespace

// The callbacks keep references to the two datasets passed in, so both must outlive the returned
// structure. They are also shared between calls: a new product or address read replaces the rows
// of the previous one.
NM::TLeiturasNotas LeiturasNotasManutencao(TKvClientDataSet& InformacoesProduto, TKvClientDataSet& EnderecosEntidade) {
  NM::TLeiturasNotas L;
  L.LeGenerator = [](const std::string& Gerador) { return ::LeGenerator(Gerador); };
  L.ClassificacaoOperacao = [](int Op) {
    // No operation gives 0 without a query, and so does an operation the query does not find; the
    // rules cannot tell the two apart.
    if (Op == 0) return 0;
    auto Q = LinhaNotasManut("Faturamento.ClassificacaoDaOperacao", Op);
    return Q->IsEmpty() ? 0 : Q->FieldByName("FK_CLASSIFICACAOOPNOTA").AsInteger();
  };
  L.OperacaoTributacao = [](int Op) { return OperacaoTributacaoNFSaida(Op); };
  // Queries again on each call, as the answer depends on company, operation, customer, product and
  // emission date together. The company is the current one of the environment, not one the rules
  // pass. The row is turned into a structure at once, before another call can replace it.
  L.InformacoesProduto = [&InformacoesProduto](int Op, int Entidade, int Grade, TDateTime Emissao) {
    ReabreManut(InformacoesProduto, {{"iFK_Empresa", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                                     {"iFK_OpNotaFiscal", TValor::Inteiro32(Op)},
                                     {"iFK_Entidade", TValor::Inteiro32(Entidade)},
                                     {"iFK_GradeProduto", TValor::Inteiro32(Grade)},
                                     {"dEmissao", TValor::Data(Emissao)}});
    return InformacoesDaLinhaManut(InformacoesProduto);
  };
  L.EnderecosEntidade = [&EnderecosEntidade](int Entidade) {
    ReabreManut(EnderecosEntidade, {{"iFK_Entidades", TValor::Inteiro32(Entidade)}});
    std::vector<NM::TEnderecoEntidade> R;
    // Walks from the first row to the end, so the dataset is left past its last address. An entity
    // without addresses gives an empty list.
    for (EnderecosEntidade.First(); !EnderecosEntidade.Eof(); EnderecosEntidade.Next()) {
      const auto T = [&EnderecosEntidade](const char* C) { return EnderecosEntidade.FieldByName(C).AsString(); };
      R.push_back({.FK_TipoEnderecos = EnderecosEntidade.FieldByName("FK_TIPOENDERECOS").AsInteger(),
                   .Endereco = T("ENDERECO"),
                   .Numero = T("NUMERO"),
                   .Complemento = T("COMPLEMENTO"),
                   .Bairro = T("BAIRRO"),
                   .Cidade = T("CIDADE"),
                   .CEP = T("CEP"),
                   .CNPJ = T("CNPJ"),
                   .SiglaEstados = T("SIGLAESTADOS"),
                   .CodigoMunicipio = EnderecosEntidade.FieldByName("CODIGOMUNICIPIO").AsInteger()});
    }
    return R;
  };
  L.Mensagem = [](const std::string& Texto) { Mensagem(Texto, 1); };
  return L;
}

// Collects what the totals calculation needs for one note: store settings, the customer's and the
// operation's tax data, and the withholding rates. Nothing is calculated here. The customer and
// operation must already be set in Nota, because their keys select what is read.
NM::TTotaisNotaManutencao TotaisNotasManutencao(const NM::TNotaManutencao& Nota,
                                                NM::TAliquotaSimplesManutencao& AliquotaSimples,
                                                std::function<RTN::TRetencoesAnteriores()> Anteriores) {
  NM::TTotaisNotaManutencao T;
  T.Tributacao.Configuracao = ConfiguracaoTributacaoLoja();
  T.Tributacao.Cliente = ClienteTributacaoNFSaida(Nota.FK_Entidades);
  T.Tributacao.Operacao = OperacaoTributacaoNFSaida(Nota.FK_OpNotaFiscal);
  T.Tributacao.FK_EstadosEmpresa = KvAmbiente().PkEstadoEmpresa;
  // Keeps the address, not a copy: AliquotaSimples must live as long as the returned structure is
  // used.
  T.Tributacao.AliquotaSimples = &AliquotaSimples;
  T.CalculaBaseIcmsDiferido = CampoConfiguracaoLoja("CalculaBaseIcmsDiferido").AsString() == "S";
  T.IrCumulativo = CampoConfiguracaoLoja("IrCumulativoNFServico").AsString() == "S";
  T.Limites = LimitesRetencaoEmpresa();
  // With no operation, or one the query does not find, the withholding and ISS fields keep the
  // defaults of the structure.
  if (Nota.FK_OpNotaFiscal != 0) {
    auto Op = LinhaNotasManut("Faturamento.RetencoesDaOperacao", Nota.FK_OpNotaFiscal);
    if (!Op->IsEmpty()) {
      const auto V = [&Op](const char* C) { return Op->FieldByName(C).AsBCD(); };
      T.Retencoes = {.PercentualInss = V("PERCENTUALINSS"),
                     .PercentualIr = V("PERCENTUALIR"),
                     .PercentualPis = V("PERCENTUALPIS"),
                     .PercentualCofins = V("PERCENTUALCOFINS"),
                     .PercentualCsll = V("PERCENTUALCSLL"),
                     .AbateEquiptosVT = Op->FieldByName("ABATEEQUIPTOSVTRETENCAOINSS").AsString() == "S"};
      T.PercentualIss = V("PERCENTUALISS");
      T.RetemIss = Op->FieldByName("RETEMISS").AsString() == "S";
    }
  }
  // Passed on without being called: the earlier withholdings are read when the calculation asks
  // for them.
  T.Anteriores = std::move(Anteriores);
  return T;
}

// Writes the notes in the order given, with the header posted first and then its addresses and
// items. Nothing is sent to the server here; the rows stay in the client datasets for the caller
// to apply.
void EscreveNotasManutencao(TDataSetsNotasManutencao& D, const std::vector<NM::TNotaManutencao>& Notas) {
  TKvClientDataSet& N = D.Notas;
  for (const NM::TNotaManutencao& Nota : Notas) {
    const auto Dec = [&N](const char* C, const TDecimal& Valor) { N.FieldByName(C).SetAsBCD(Valor); };
    const auto Int = [&N](const char* C, int Valor) { InteiroOuNuloManut(N.FieldByName(C), Valor); };
    const auto Txt = [&N](const char* C, const std::string& Valor) { N.FieldByName(C).SetAsString(Valor); };
    N.Append();
    // The note's key arrives already set. Its addresses and items carry their own
    // FK_NotaFiscalSaida, which has to hold this same key.
    N.FieldByName("Pk").SetAsInteger(Nota.Pk);
    Int("FK_Empresas", Nota.FK_Empresas);
    Int("FK_Entidades", Nota.FK_Entidades);
    Int("FK_EntidadeTransportadora", Nota.FK_EntidadeTransportadora);
    Int("FK_SerieNota", Nota.FK_SerieNota);
    Int("FK_OpNotaFiscal", Nota.FK_OpNotaFiscal);
    Int("FK_TabelaPrecoVenda", Nota.FK_TabelaPrecoVenda);
    Int("FK_TipoFrete", Nota.FK_TipoFrete);
    Int("FK_TipoCalculoIcms", Nota.FK_TipoCalculoIcms);
    Int("FK_FinalidadeEmissaoNF", Nota.FK_FinalidadeEmissaoNF);
    Txt("StatusNota", Nota.StatusNota);
    Txt("NotaEmitida", Nota.NotaEmitida);
    Txt("NotaServico", Nota.NotaServico);
    Txt("EntradaSaida", Nota.EntradaSaida);
    Txt("InibeLctoEstoque", Nota.InibeLctoEstoque);
    Txt("FreteSeguroDespAcessBaseIpi", Nota.FreteSeguroDespAcessBaseIpi);
    N.FieldByName("DataEmissao").SetAsDateTime(Nota.DataEmissao);
    // Departure date and time are optional, each on its own: a missing one leaves its field
    // untouched in the new row, not filled with a zero date or midnight.
    if (Nota.DataSaida) N.FieldByName("DataSaida").SetAsDateTime(*Nota.DataSaida);
    if (Nota.HoraSaida) N.FieldByName("HoraSaida").SetAsDateTime(HoraManut(*Nota.HoraSaida));
    Txt("MarcaComplemento", Nota.MarcaComplemento);
    Txt("NumeroComplemento", Nota.NumeroComplemento);
    Txt("EspecieComplemento", Nota.EspecieComplemento);
    Txt("PlacaVeiculo", Nota.PlacaVeiculo);
    Txt("UFPlacaVeiculo", Nota.UFPlacaVeiculo);
    Txt("MensagemFiscal", Nota.MensagemFiscal);
    // The field is a whole number, and the cast drops the fraction: 3.7 volumes become 3.
    N.FieldByName("TotalVolumes").SetAsInteger(static_cast<int>(Nota.TotalVolumes.ParaReal()));
    Dec("TotalPesoBruto", Nota.TotalPesoBruto);
    Dec("TotalPesoLiquido", Nota.TotalPesoLiquido);
    Dec("ValorFrete", Nota.ValorFrete);
    Dec("ValorSeguro", Nota.ValorSeguro);
    Dec("ValorDespAcessoria", Nota.ValorDespAcessoria);
    Dec("PercPrimeiroDescont", Nota.PercPrimeiroDescont);
    Dec("ValorPrimeiroDesc", Nota.ValorPrimeiroDesc);
    Dec("ValorTotalDesconto", Nota.ValorTotalDesconto);
    Dec("AliquotaIcmsSimples", Nota.AliquotaIcmsSimples);
    Dec("ValorISS", Nota.ValorISS);
    Dec("ValorINSS", Nota.ValorINSS);
    Dec("BaseIr", Nota.BaseIr);
    Dec("ValorIrRetido", Nota.ValorIrRetido);
    Dec("ValorPisRetido", Nota.ValorPisRetido);
    Dec("ValorCofinsRetido", Nota.ValorCofinsRetido);
    Dec("ValorCSLL", Nota.ValorCSLL);
    Dec("ValorOutrosImpServ", Nota.ValorOutrosImpServ);
    Dec("TotalMercadorias", Nota.TotalMercadorias);
    Dec("ValorServico", Nota.ValorServico);
    Dec("ValorII", Nota.ValorII);
    Dec("BaseIcms", Nota.BaseIcms);
    Dec("TotalIcms", Nota.TotalIcms);
    Dec("ValorIcmsSimples", Nota.ValorIcmsSimples);
    Dec("ValorIcmsZFM", Nota.ValorIcmsZFM);
    Dec("BaseIcmsSubstTrib", Nota.BaseIcmsSubstTrib);
    Dec("ValorIcmsSubstTrib", Nota.ValorIcmsSubstTrib);
    Dec("BaseIpi", Nota.BaseIpi);
    Dec("TotalIpi", Nota.TotalIpi);
    Dec("ValorPisServico", Nota.ValorPisServico);
    Dec("ValorCofinsServico", Nota.ValorCofinsServico);
    Dec("ValorPisMercadorias", Nota.ValorPisMercadorias);
    Dec("ValorCofinsMercadorias", Nota.ValorCofinsMercadorias);
    Dec("ValorTotalImpostos", Nota.ValorTotalImpostos);
    Dec("ValorIcmsInterestUFDestino", Nota.ValorIcmsInterestUFDestino);
    Dec("ValorIcmsInterestUFRemetente", Nota.ValorIcmsInterestUFRemetente);
    Dec("ValorFCPUFDestino", Nota.ValorFCPUFDestino);
    Dec("TotalNotaSaida", Nota.TotalNotaSaida);
    N.Post();
    // The header is posted by now, so the address and item rows that refer to it are written after
    // it. An address the rules did not produce is skipped.
    if (Nota.EnderecoFaturamento) EscreveEnderecoManut(D.EnderecoFaturamento, *Nota.EnderecoFaturamento);
    if (Nota.EnderecoEntrega) EscreveEnderecoManut(D.EnderecoEntrega, *Nota.EnderecoEntrega);
    for (const auto& Item : Nota.Itens) EscreveItemManut(D.Itens, Item);
  }
}

// Opens the dataset once for each item with a serial number, passing the item's key and the
// number, and closes it without reading a row: the opening itself is the whole call to the server.
// The item keys must be the ones written by EscreveItemManut.
void GravaNumerosSerieManutencao(TKvClientDataSet& NumeroSerie, const std::vector<NM::TNotaManutencao>& Notas) {
  for (const auto& Nota : Notas)
    for (const auto& Item : Nota.Itens) {
      // The serial number is optional; an item without one makes no call.
      if (!Item.NumeroSerie) continue;
      ReabreManut(NumeroSerie, {{"iFK_ItensNotaFiscalSaida", TValor::Inteiro32(Item.Pk)},
                                {"sNumeroSerie", TValor::Texto(Item.NumeroSerie->NumeroSerie)}});
      NumeroSerie.Close();
    }
}

namespace {

namespace CTN = CamposTela;

// Sets the control's name on a copy of the definition. The names carry the tab's suffix, so the
// same field can appear in more than one tab of a form.
DefinicaoCampo NomeadoAbaManut(DefinicaoCampo C, const std::string& Nome) {
  C.Nome = Nome;
  return C;
}

// The key of the freight type of that code, 0 when none.
int TipoFreteDoCodigoManut(const char* Codigo) {
  // Without the data module the answer is 0, as for a code not found. A closed table is opened
  // here and left open for later use.
  TKvClientDataSet* Tipos = DMKovraLoja() ? &DMKovraLoja()->cdsTipoFrete : nullptr;
  if (!Tipos) return 0;
  if (!Tipos->Active()) Tipos->Open();
  int Chave = 0;
  // Records are counted from 1, and the search stops at the first match with a key other than 0.
  // The code is compared as text, so "2" does not match "02".
  for (int K = 1; K <= Tipos->RecordCount() && Chave == 0; ++K)
    Tipos->LeRegistro(K, [&] {
      if (Tipos->FieldByName("CODIGO").AsString() == Codigo) Chave = Tipos->FieldByName("PK").AsInteger();
    });
  return Chave;
}

// Gives null both when the form has no control for the field and when the control is of another
// type. The tab's methods rely on this to skip the controls that a message tab does not have.
TKvDbLookupComboBox* ComboAbaManut(TTelaGenerica& Tela, const std::string& Campo) {
  return dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo(Campo));
}

}  // namespace

// The two fields every tab has: a standard message to pick from and the memo that receives its
// text. MensagemEscolhida links them by these names, so a name changed here must change there too.
std::vector<DefinicaoCampo> CamposMensagemNotaManutencao(const std::string& S) {
  return {NomeadoAbaManut(CTN::Lookup(("FK_MensagemPadrao" + S).c_str(), "Mensagem Fiscal", "MensagemNotaFiscal"),
                          "DbLCBObservacaoFiscal" + S),
          NomeadoAbaManut(CTN::Memo(("MensagemFiscal" + S).c_str(), "", 600, 100), "MObservacaoFiscal" + S)};
}

// The suffix goes on both names: with a suffix X, the field is ValorFreteX and its control
// ENValorFreteX. The tab's other methods find the fields by the same rule, and Limpa and Habilita
// walk this very list, so a field added here is cleared and enabled with the rest, but Le must be
// told to read it.
std::vector<DefinicaoCampo> CamposAbaNotaManutencao(const std::string& S) {
  const auto C = [&S](const char* Nome) { return std::string(Nome) + S; };
  std::vector<DefinicaoCampo> R{
      NomeadoAbaManut(CTN::Lookup(C("FK_TipoFrete").c_str(), "Tipo de Frete", "TipoFrete", true), C("DBLCBTipoFrete")),
      NomeadoAbaManut(CTN::Numero(C("ValorFrete").c_str(), "Valor Frete", "999.999,99"), C("ENValorFrete")),
      NomeadoAbaManut(CTN::Numero(C("ValorSeguro").c_str(), "Valor Seguro", "999.999,99", true), C("ENValorSeguro")),
      NomeadoAbaManut(CTN::Numero(C("ValorDespAcessoria").c_str(), "Desp.Acessórias", "999.999,99", true),
                      C("ENValorDespAcessoria")),
      NomeadoAbaManut(CTN::Lookup(C("FK_Transportadora").c_str(), "Transportadora", "Transportadoras"),
                      C("DbLCBTransportadora")),
      NomeadoAbaManut(CTN::Maiusculo(C("PlacaVeiculo").c_str(), "Placa Veiculo", 8), C("ECPlacaVeiculo")),
      NomeadoAbaManut(CTN::Lookup(C("FK_EstadoPlaca").c_str(), "U.F.", "Estados", false, true), C("DbLCBUF")),
      NomeadoAbaManut(CTN::Numero(C("PesoBruto").c_str(), "Peso Bruto", "999.999.999,999"), C("ENPesoBruto")),
      NomeadoAbaManut(CTN::Numero(C("PesoLiquido").c_str(), "Peso Líquido", "999.999.999,999", true),
                      C("ENPesoLiquido")),
      NomeadoAbaManut(CTN::Numero(C("Volumes").c_str(), "Q.Vols", "9999", true), C("ENVolumes")),
      NomeadoAbaManut(CTN::Texto(C("Especie").c_str(), "Espécie", 30), C("ECEspecie")),
      NomeadoAbaManut(CTN::Texto(C("Marca").c_str(), "Marca", 30, true), C("ECMarca")),
      NomeadoAbaManut(CTN::Texto(C("Numero").c_str(), "Numero", 30, true), C("ECNumero")),
      NomeadoAbaManut(CTN::Data(C("DataSaida").c_str(), "Data Saída"), C("EDDataSaida")),
      NomeadoAbaManut(CTN::Mascara(C("HoraSaida").c_str(), "Hora", 5, "99:99", true), C("ECHoraSaida"))};
  // The message fields close the list, which makes a product tab a message tab with more fields.
  for (auto& M : CamposMensagemNotaManutencao(S)) R.push_back(std::move(M));
  return R;
}

// Puts the tab in its starting state. Whether the dataset has the freight type field decides which
// list to walk, so no field missing from the form is asked for. Numbers go to 0 and the others to
// null, and the dataset is put in edit first if it was browsing.
void TAbaNotaManutencao::Limpa() {
  TKvClientDataSet& P = FTela.DataSet();
  if (P.State() == TDataSetState::dsBrowse) P.Edit();
  for (const auto& D : P.FindField(Campo("FK_TipoFrete")) ? CamposAbaNotaManutencao(FSufixo)
                                                           : CamposMensagemNotaManutencao(FSufixo)) {
    TField& F = P.FieldByName(D.Campo);
    if (D.Tipo == TTipoCampo::Numero)
      F.SetAsInteger(0);
    else
      F.Clear();
  }
  if (!P.FindField(Campo("FK_TipoFrete"))) return;
  // Freight code "2" is the starting choice. When it is not found the field stays null and the
  // user has to choose, as the field is mandatory.
  if (const int Tipo = TipoFreteDoCodigoManut("2"); Tipo != 0) P.FieldByName(Campo("FK_TipoFrete")).SetAsInteger(Tipo);
  // Called directly so that the freight and insurance edits match the new type without waiting for
  // the combo's event.
  TipoFreteEscolhido();
}

// Freight and insurance can be typed under code "1" alone. Changing from "1" with a freight of 150
// to another code disables both edits and sets them to 0, so an amount no longer visible as
// editable does not reach the note.
void TAbaNotaManutencao::TipoFreteEscolhido() {
  TKvClientDataSet& P = FTela.DataSet();
  TKvDbLookupComboBox* Tipo = ComboAbaManut(FTela, Campo("FK_TipoFrete"));
  if (!Tipo) return;
  const TClientDataSet& D = Tipo->Dados();
  const bool Ativa = Tipo->Enabled();
  // The field is tested for null as well as the combo's row, since the combo's dataset can stand
  // on a row although nothing is chosen.
  const bool Digita = Ativa && !P.FieldByName(Campo("FK_TipoFrete")).IsNull() && D.Active() && !D.IsEmpty() &&
                      D.FieldByName("CODIGO").AsString() == "1";
  for (const char* Nome : {"ValorFrete", "ValorSeguro"}) {
    FTela.ControleDoCampo(Campo(Nome))->SetEnabled(Digita);
    // With the combo itself disabled the edits are disabled but keep their amounts, so turning a
    // tab off loses nothing. EmEdicao avoids writing to a dataset that is not being edited.
    if (!Digita && Ativa && P.EmEdicao()) P.FieldByName(Campo(Nome)).SetAsInteger(0);
  }
}

// Copies the chosen standard message into the memo and empties the choice, so several messages can
// be added one after another. No choice, or a dataset not in edit, does nothing.
void TAbaNotaManutencao::MensagemEscolhida() {
  TKvDbLookupComboBox* Mensagens = ComboAbaManut(FTela, Campo("FK_MensagemPadrao"));
  TKvClientDataSet& P = FTela.DataSet();
  const int Chave = Mensagens ? ChaveEscolhida(*Mensagens) : 0;
  if (Chave == 0 || !P.EmEdicao()) return;
  const TValor Texto = ValorCampoPorPk("MENSAGEMPADRAO", "DESCRICAO", Chave);
  // Cleared as soon as the text is read: Liga attaches this method to both the closing of the list
  // and the exit from the edit, and a choice left in place would be added twice.
  P.FieldByName(Campo("FK_MensagemPadrao")).Clear();
  Mensagens->AtribuiText("");
  // A message without a text adds nothing to the memo, though its choice has been cleared.
  if (Texto.Tipo() != TTipoValor::Texto) return;
  TField& Memo = P.FieldByName(Campo("MensagemFiscal"));
  // The text is joined to what the memo already holds, so words typed by hand are kept.
  Memo.SetAsString(RegrasCabecalhoNota::AcrescentaLinha(Memo.AsString(), Texto.ComoTexto()));
}

// An empty date is accepted, and so is the billing date itself: with billing on the 10th, the 9th
// is refused and the 10th passes. The comparison uses the current billing date, not a date stored
// in a note.
bool TAbaNotaManutencao::ConfereDataSaida() {
  auto* Edit = dynamic_cast<TKvDbEditDate*>(FTela.ControleDoCampo(Campo("DataSaida")));
  if (!Edit || Edit->LeValorData() == TDateTime() || Edit->LeValorData() >= DataFaturamentoAtual()) return true;
  Mensagem("A Data de Saída não pode ser inferior a Data de Emissão da Nota", 1);
  return false;
}

// Switches the whole tab on or off, passing over fields that have no control.
void TAbaNotaManutencao::Habilita(bool Ativa) {
  const bool Produto = FTela.DataSet().FindField(Campo("FK_TipoFrete")) != nullptr;
  for (const auto& D : Produto ? CamposAbaNotaManutencao(FSufixo) : CamposMensagemNotaManutencao(FSufixo))
    if (TWinControl* C = FTela.ControleDoCampo(D.Campo)) C->SetEnabled(Ativa);
  // The loop has just enabled freight and insurance along with the rest; this disables them again
  // unless the freight code is "1". It must come after the loop, since it also looks at whether
  // the combo is enabled.
  if (Produto && Ativa) TipoFreteEscolhido();
}

// Reads the tab into the structure the rules take, without changing the form. A message tab
// returns after the message, with the remaining members at their defaults.
NM::TAbaNotaProduto TAbaNotaManutencao::Le() const {
  const TKvClientDataSet& P = FTela.DataSet();
  const auto Dec = [&](const char* C) { return P.FieldByName(Campo(C)).AsBCD(); };
  const auto Txt = [&](const char* C) { return P.FieldByName(Campo(C)).AsString(); };
  NM::TAbaNotaProduto R;
  R.Mensagem = Txt("MensagemFiscal");
  if (!P.FindField(Campo("FK_TipoFrete"))) return R;
  R.FK_Transportadora = P.FieldByName(Campo("FK_Transportadora")).AsInteger();
  R.FK_TipoFrete = P.FieldByName(Campo("FK_TipoFrete")).AsInteger();
  R.ValorFrete = Dec("ValorFrete");
  R.ValorSeguro = Dec("ValorSeguro");
  R.ValorDespAcessoria = Dec("ValorDespAcessoria");
  R.Marca = Txt("Marca");
  R.Numero = Txt("Numero");
  R.Especie = Txt("Especie");
  R.Placa = Txt("PlacaVeiculo");
  // The field holds the state's key while the note needs its abbreviation, which is taken from the
  // combo's row. The null test comes first because that row may exist with nothing chosen; without
  // a choice UFPlaca stays at its default.
  if (TKvDbLookupComboBox* Uf = ComboAbaManut(FTela, Campo("FK_EstadoPlaca"));
      Uf && !P.FieldByName(Campo("FK_EstadoPlaca")).IsNull() && Uf->Dados().Active() && !Uf->Dados().IsEmpty())
    R.UFPlaca = Uf->Dados().FieldByName("SIGLAESTADOS").AsString();
  R.TotalVolumes = Dec("Volumes");
  R.PesoBruto = Dec("PesoBruto");
  R.PesoLiquido = Dec("PesoLiquido");
  // Assigned when there is a date, so that an empty field is not turned into a zero date.
  if (!P.FieldByName(Campo("DataSaida")).IsNull()) R.DataSaida = P.FieldByName(Campo("DataSaida")).AsDateTime();
  R.HoraSaida = Txt("HoraSaida");
  return R;
}

// Attaches the tab to its controls, skipping those the form does not have. The handlers hold this
// object's address, so it must stay alive and in the same place for as long as the controls can
// raise events.
void TAbaNotaManutencao::Liga() {
  if (TKvDbLookupComboBox* Tipo = ComboAbaManut(FTela, Campo("FK_TipoFrete")))
    EncadeiaEvento(Tipo->OnAfterDisplayEdits, [this] { TipoFreteEscolhido(); });
  if (TKvDbLookupComboBox* Mensagens = ComboAbaManut(FTela, Campo("FK_MensagemPadrao"))) {
    Mensagens->OnCloseUp = [this](TComponent*) { MensagemEscolhida(); };
    // Covers a message typed in the edit and left with the keyboard, where the list never closes.
    EncadeiaEvento(Mensagens->Edit()->OnExit, [this] { MensagemEscolhida(); });
  }
  if (auto* Saida = dynamic_cast<TKvDbEditDate*>(FTela.ControleDoCampo(Campo("DataSaida"))))
    Saida->SetOnValida([this](TComponent*, bool& Valido) {
      // Sets Valido to false on a refusal and otherwise leaves it as it came, so a refusal decided
      // earlier is not undone.
      if (!ConfereDataSaida()) Valido = false;
    });
}
