#include <string>

#include "server/modules/Modulos.h"

// The month's rows the SPED files are written from (the EFD ICMS/IPI, its
// block K and the EFD-Contribuições): registry data, the documents already
// grouped as their registers need them, inventory and production. It only
// reads.
namespace {

// The company's outgoing invoices N issued in the period.
const std::string SpedNotasSaidaDoPeriodo =
    "N.FK_Empresas = :iFK_Empresas and N.DataEmissao between :dInicial and :dFinal";

// Valid goods invoices: neither services nor cancelled nor denied.
const std::string SpedNotasSaidaValidas =
    SpedNotasSaidaDoPeriodo + " and N.NotaServico = 'N' and coalesce(N.StatusNota, '') not in ('C', 'D')";

// The invoice's series is an NF-e series (document model "55").
const std::string SpedSerieNFe =
    "exists(select 1 from SerieNota SN join ModeloDocumentoFiscal MN on MN.Pk = SN.FK_ModeloDocumentoFiscal\n"
    "    where SN.Pk = N.FK_SerieNota and MN.Codigo = '55')";

// The company's incoming invoices N posted in the period.
const std::string SpedNotasEntradaDoPeriodo =
    "N.FK_Empresas = :iFK_Empresas and N.DataLancamento between :dInicial and :dFinal";

// The company's counter-sale receipts CF issued in the period.
const std::string SpedCuponsDoPeriodo =
    "CF.FK_Empresas = :iFK_Empresas and CF.DataEmissao between :dInicial and :dFinal";

// The CFOP of the item's nature NF.
const std::string SpedCfop = "substring(NF.CodigoNatureza from 1 for 5)";

// Quantity times unit price of the item I, at the cents.
const std::string SpedValorItem = "cast(I.QuantidadeItem * I.ValorUnitario as numeric(18,2))";

// Shares of freight, insurance and other expenses of the item I.
const std::string SpedAcessorios =
    "abs(coalesce(I.FreteProporcional, 0)) + abs(coalesce(I.SeguroProporcional, 0)) + "
    "abs(coalesce(I.DespAcessoriaProporcional, 0))";

// Gross item value and operation value of the item I.
const std::string SpedValorBruto = SpedValorItem + " + " + SpedAcessorios;
const std::string SpedValorOperacao =
    "coalesce(I.ValorTotal, 0) + " + SpedAcessorios +
    " - abs(coalesce(I.DescontoProporcional, 0)) + abs(coalesce(I.ValorIpi, 0)) + "
    "abs(coalesce(I.ValorIcmsSubstTrib, 0))";

// The joins of an item I to its nature NF and its situation codes.
const std::string SpedJuncoesItem =
    "  left join NaturezaFiscal NF on NF.Pk = I.FK_NaturezaFiscal\n"
    "  left join SituacaoTributariaIcms SC on SC.Pk = I.FK_SituacaoTributariaIcms\n"
    "  left join SituacaoTributariaIpi SI on SI.Pk = I.FK_SituacaoTributariaIpi\n"
    "  left join SituacaoTributariaPisCofins SP on SP.Pk = I.FK_SituacaoTributariaPis\n"
    "  left join SituacaoTributariaPisCofins SF on SF.Pk = I.FK_SituacaoTributariaCofins\n";

// The item columns both invoice tables share.
const std::string SpedColunasItem =
    "I.CodItem, I.CodigoProduto, I.DescricaoProduto, I.QuantidadeItem, I.DescontoProporcional, I.BaseIcms,\n"
    "  I.AliquotaIcms, I.ValorIcms, I.BaseIcmsSubstTrib, I.AliquotaIcmsSubstTrib, I.ValorIcmsSubstTrib, I.BaseIpi,\n"
    "  I.AliquotaIpi, I.ValorIpi, I.BasePis, I.AliquotaPis, I.ValorPis, I.BaseCofins, I.AliquotaCofins, I.ValorCofins,\n"
    "  U.CodigoUnidade, " + SpedValorItem + " as ValorItem, SC.Codigo as CodigoSituacaoTributariaIcms,\n"
    "  " + SpedCfop + " as CodigoNatureza, SI.Codigo as CodigoSituacaoTributariaIpi,\n"
    "  SP.Codigo as CodigoSituacaoTributariaPis, SF.Codigo as CodigoSituacaoTributariaCofins";

// The summed columns of an invoice's C190 groups over the items I.
const std::string SpedSomasC190 =
    "sum(" + SpedValorOperacao + ") as ValorItem, sum(abs(I.BaseIcms)) as BaseIcms,\n"
    "  sum(abs(I.ValorIcms)) as ValorIcms, sum(abs(I.BaseIcmsSubstTrib)) as BaseIcmsSubstTrib,\n"
    "  sum(abs(I.ValorIcmsSubstTrib)) as ValorIcmsSubstTrib,\n"
    "  cast(sum(abs(I.BaseIcms * coalesce(I.ReducaoIcms, 0) / 100)) as numeric(18,2)) as BaseReduzida,\n"
    "  sum(abs(I.ValorIpi)) as ValorIpi";

// The title of the invoice (column of TituloPagarReceber) of the kind: its
// number of installments and installment 1's due date.
std::string SpedTituloDaNota(const std::string& Coluna, const char* PagarReceber) {
  return "  left join TituloPagarReceber T on T.Pk = (select first 1 T1.Pk from TituloPagarReceber T1\n"
         "    where T1." + Coluna + " = N.Pk and T1.PagarReceber = '" + PagarReceber + "' order by T1.Pk)\n";
}
const std::string SpedParcelaUm =
    "(select first 1 P1.DataVencimento from ParcPagarReceber P1\n"
    "    where P1.FK_TituloPagarReceber = T.Pk and P1.NumeroDaParcela = 1 order by P1.Pk) as DataVencimento";

// The installments of the invoice's titles, by the title column.
std::string SpedParcelas(const std::string& Coluna) {
  return "select T." + Coluna + ", P.NumeroDaParcela, P.ValorTotal, P.DataVencimento\n"
         "from TituloPagarReceber T\n"
         "  join ParcPagarReceber P on P.FK_TituloPagarReceber = T.Pk\n"
         "where T." + Coluna + " = :Pk\n"
         "order by P.NumeroDaParcela, P.Pk";
}

// The items of valid goods invoices (N, I, NF, the situation aliases and
// the invoice's participant E).
const std::string SpedItensSaidaValidos =
    "from NotaFiscalSaida N\n"
    "  join ItensNotaFiscalSaida I on I.FK_NotaFiscalSaida = N.Pk\n"
    "  left join Entidades E on E.Pk = N.FK_Entidades\n" + SpedJuncoesItem +
    "where " + SpedNotasSaidaValidas + "\n";

// The items of the period's incoming invoices, likewise.
const std::string SpedItensEntrada =
    "from NotaFiscalEntrada N\n"
    "  join ItensNotaEntrada I on I.FK_NotaFiscalEntrada = N.Pk\n"
    "  left join Entidades E on E.Pk = N.FK_Entidades\n" + SpedJuncoesItem +
    "where " + SpedNotasEntradaDoPeriodo + "\n";

// The PIS (COFINS) registers C191 (C195): return items of NF-e series with a
// credit situation and incoming items with one, grouped by the participant.
// Only the rows of the C190 groups (returns issued, NF-e entries that count
// for PIS), whose details they are.
std::string SpedSqlC191(const std::string& Tributo, const std::string& S) {
  const std::string Colunas = ", NF.Devolucao, E.Codigo as CodigoEntidade, " + S +
                              ".Codigo as CodigoSituacaoTributaria" + Tributo + ", " + SpedCfop +
                              " as CodigoNatureza,\n  I.Aliquota" + Tributo + ", sum(" + SpedValorBruto +
                              ") as ValorItem,\n  sum(abs(I.DescontoProporcional)) as ValorDesconto, sum(I.Base" +
                              Tributo + ") as Base" + Tributo + ", sum(I.Valor" + Tributo + ") as Valor" + Tributo;
  const std::string Chave = "I.FK_SituacaoTributaria" + Tributo;
  return "select N.EntradaSaida" + Colunas + "\n" + SpedItensSaidaValidos +
         "  and " + SpedSerieNFe + " and NF.Devolucao = 'S' and " + Chave + " between 1 and 6\n"
         "group by 1, 2, 3, 4, 5, 6\n"
         "union all\n"
         "select cast('E' as varchar(1))" + Colunas + "\n" + SpedItensEntrada +
         "  and N.ModeloNotaFiscal = '55' and NF.CalculaPis = 'S' and " + Chave + " between 50 and 69\n"
         "group by 1, 2, 3, 4, 5, 6\n"
         "order by 6, 3, 4, 5";
}

// The PIS (COFINS) register C181 (C185): the NF-e items of natures that
// count for the taxes, by situation, CFOP and rate.
std::string SpedSqlC181(const std::string& Tributo, const std::string& S) {
  return "select " + S + ".Codigo as CodigoSituacaoTributaria, " + SpedCfop + " as CodigoNatureza, I.Aliquota" +
         Tributo + ",\n  sum(" + SpedValorBruto + ") as ValorItem, sum(abs(I.DescontoProporcional)) as ValorDesconto,\n"
         "  sum(I.Base" + Tributo + ") as Base" + Tributo + ", sum(I.Valor" + Tributo + ") as Valor" + Tributo + "\n" +
         SpedItensSaidaValidos + "  and " + SpedSerieNFe + " and NF.ApuracaoImpostos = 'S'\n"
         "group by 1, 2, 3\n"
         "order by 1, 2, 3";
}

// The receipts' items IC with their grid item G, product P and its PIS and
// COFINS situations.
const std::string SpedItensCupons =
    "from CupomFiscal CF\n"
    "  join ItensCupomFiscal IC on IC.FK_CupomFiscal = CF.Pk\n"
    "  left join GradeProduto G on G.Pk = IC.FK_GradeProduto\n"
    "  left join Produtos P on P.Pk = G.FK_Produtos\n"
    "  left join SituacaoTributariaPisCofins SP on SP.Pk = P.FK_SituacaoTributariaPis\n"
    "  left join SituacaoTributariaPisCofins SF on SF.Pk = P.FK_SituacaoTributariaCofins\n"
    "where " + SpedCuponsDoPeriodo + "\n";
const std::string SpedValorCupom = "sum(IC.ValorTotal - abs(coalesce(IC.DescontoProporcional, 0)))";

// The PIS (COFINS) register C491 (C495) of the receipts.
std::string SpedSqlC491(const std::string& Tributo, const std::string& S) {
  return "select G.CodigoProduto, " + S + ".Codigo as CodigoSituacaoTributaria, IC.FK_SituacaoTributariaIcms, P.Aliquota" +
         Tributo + ",\n  " + SpedValorCupom + " as ValorItem\n" + SpedItensCupons +
         "  and P.FK_SituacaoTributaria" + Tributo + " between 1 and 6\n"
         "group by 1, 2, 3, 4\n"
         "order by 1, 2, 3, 4";
}

}  // namespace

extern const DefinicaoModulo DMExportaSPED{
    .Classe = "TRDMExportaSPED",
    .Transacoes = {{"TrSPED"}},
    .Queries =
        {// Registry data.
         {.Nome = "QEmpresas",
          .Sql = "select EM.Codigo, EM.CNPJ, EM.CPF, EM.InscrEstad, EM.CCM, EM.Nome, EM.NomeReduz, EM.CodigoMunicipio,\n"
                 "  EM.TipoEmpresa, EM.Cep, EM.Endereco, EM.Numero, EM.Complemento, EM.Bairro, EM.Telefone, EM.Fax,\n"
                 "  (select first 1 EI.EnderecoInternet from EmpresaInternet EI\n"
                 "    where EI.FK_Empresas = EM.Pk and EI.FK_TipoEnderecoInternet = 1 order by EI.Pk) as Email,\n"
                 "  ES.SiglaEstados, CS.R0110_COD_INC_TRIB, CS.R0110_IND_APRO_CRED, CS.R0110_COD_TIPO_CONT,\n"
                 "  CS.R0110_IND_REG_CUM, CS.RC170_IND_APUR, CS.PerfilSPEDFiscal, CS.NomeContador, CS.CPFContador,\n"
                 "  CS.CRCContador, CS.CNPJContador, CS.CEPContador, CS.EnderecoContador, CS.NumeroContador,\n"
                 "  CS.BairroContador, CS.ComplementoContador, CS.TelefoneContador, CS.FaxContador, CS.EmailContador,\n"
                 "  CS.CodigoMunicipioContador, CS.E116_COD_REC, CS.FK_TipoContribuinteIpi,\n"
                 "  TC.Codigo as CodigoTipoContribuinteIpi,\n"
                 "  (select first 1 CE.PeriodoApuracaoInventario from ConfiguracaoEstoque CE\n"
                 "    where CE.FK_Empresas = EM.Pk order by CE.Pk) as PeriodoApuracaoInventario\n"
                 "from Empresas EM\n"
                 "  left join Estados ES on ES.Pk = EM.FK_Estados\n"
                 "  left join ConfiguracaoSPED CS on CS.FK_Empresas = EM.Pk\n"
                 "  left join TipoContribuinteIpi TC on TC.Pk = CS.FK_TipoContribuinteIpi\n"
                 "where EM.Pk = :iFK_Empresas",
          .Transacao = "TrSPED"},
         // The participant's commercial address (type 2), as the other
         // modules read an entity's address.
         {.Nome = "QEntidades",
          .Sql = "select E.Codigo, E.Nome, E.CNPJ, E.CPF, E.InscricaoEstadual, PA.CodigoBacen,\n"
                 "  (select first 1 C.InscricaoSuframa from Clientes C where C.FK_Entidades = E.Pk order by C.Pk)\n"
                 "    as InscricaoSuframa,\n"
                 "  A.CodigoMunicipio, A.Endereco, A.Numero, A.Complemento, A.Bairro\n"
                 "from Entidades E\n"
                 "  left join Paises PA on PA.Pk = E.FK_Paises\n"
                 "  left join Proc_EnderecoEntidade(E.Pk, 2, 1) A on 1 = 1\n"
                 "where (E.FK_Empresas = :iFK_Empresas or E.FK_GrupoEmpresas = :iFK_GrupoEmpresas)\n"
                 "  and (E.Cliente = 'S' or E.Fornecedor = 'S' or E.Transportadora = 'S')\n"
                 "order by E.Codigo, E.Pk"},
         {.Nome = "QUnidadeMedida",
          .Sql = "select U.CodigoUnidade, U.Descricao\n"
                 "from UnidadeMedida U\n"
                 "where U.FK_Empresas = :iFK_Empresas or U.FK_GrupoEmpresas = :iFK_GrupoEmpresas\n"
                 "order by U.CodigoUnidade, U.Pk",
          .Transacao = "TrSPED"},
         {.Nome = "QConversaoUnidadeMedida",
          .Sql = "select C.Fator, UA.CodigoUnidade as CodigoUnidAcrescida, UR.CodigoUnidade as CodigoUnidReduzida\n"
                 "from ConversaoUnidadeMedida C\n"
                 "  join UnidadeMedida UA on UA.Pk = C.FK_UnidadeAcrescida\n"
                 "  join UnidadeMedida UR on UR.Pk = C.FK_UnidadeReduzida\n"
                 "order by C.Pk"},
         {.Nome = "QProdutos",
          .Sql = "select G.Pk, G.CodigoProduto, G.Descricao, G.FK_Produtos, G.CodigoBarra, P.DataCadastro,\n"
                 "  P.FK_TipoCodigoBarras, P.AliquotaIpi, P.CodigoServico, P.AliquotaIcms, P.ReducaoIcms, P.CEST,\n"
                 "  TP.Codigo as CodigoTipoProduto, CI.Codigo as CodigoClassFiscalIpi, U.CodigoUnidade,\n"
                 "  SI.Codigo as CodigoSitTribIpi, OM.Codigo as CodigoOrigemMercadoria, SC.Codigo as CodigoSitTribIcms,\n"
                 "  SP.Codigo as CodigoSitTribPis, SF.Codigo as CodigoSitTribCofins\n"
                 "from GradeProduto G\n"
                 "  join Produtos P on P.Pk = G.FK_Produtos\n"
                 "  left join TipoProduto TP on TP.Pk = P.FK_TipoProduto\n"
                 "  left join ClassificacaoFiscalIpi CI on CI.Pk = P.FK_ClassificacaoFiscalIpi\n"
                 "  left join UnidadeMedida U on U.Pk = P.FK_UnidadeEstoque\n"
                 "  left join SituacaoTributariaIpi SI on SI.Pk = P.FK_SituacaoTributariaIpi\n"
                 "  left join OrigemMercadoria OM on OM.Pk = P.FK_OrigemMercadoria\n"
                 "  left join SituacaoTributariaIcms SC on SC.Pk = P.FK_SituacaoTributariaIcms\n"
                 "  left join SituacaoTributariaPisCofins SP on SP.Pk = P.FK_SituacaoTributariaPis\n"
                 "  left join SituacaoTributariaPisCofins SF on SF.Pk = P.FK_SituacaoTributariaCofins\n"
                 "where P.FK_Empresas = :iFK_Empresas or P.FK_GrupoEmpresas = :iFK_GrupoEmpresas\n"
                 "order by G.CodigoProduto, G.Pk",
          .Transacao = "TrSPED"},
         {.Nome = "QConversaoUnidadeProduto",
          .Sql = "select C.FK_Produtos, C.Fator, U.CodigoUnidade\n"
                 "from ConversaoUnidadeProduto C\n"
                 "  join UnidadeMedida U on U.Pk = C.FK_UnidadeMedida\n"
                 "where C.FK_Produtos = :FK_Produtos\n"
                 "order by C.Pk",
          .Transacao = "TrSPED",
          .Mestre = "QProdutos",
          .FieldLink = "FK_PRODUTOS"},
         {.Nome = "QEstoques",
          .Sql = "select E.Pk, E.CodigoEstoque, E.Descricao\n"
                 "from Estoque E\n"
                 "where E.FK_Empresas = :iFK_Empresas or E.FK_GrupoEmpresas = :iFK_GrupoEmpresas\n"
                 "order by E.CodigoEstoque, E.Pk",
          .Transacao = "TrSPED"},
         {.Nome = "QOpNotaFiscal",
          .Sql = "select O.CodigoOpNota, O.Descricao\n"
                 "from OpNotaFiscal O\n"
                 "where exists(select 1 from NotaFiscalSaida N where N.FK_OpNotaFiscal = O.Pk\n"
                 "    and " + SpedNotasSaidaDoPeriodo + ")\n"
                 "  or exists(select 1 from NotaFiscalEntrada N where N.FK_OpNotaFiscal = O.Pk\n"
                 "    and " + SpedNotasEntradaDoPeriodo + ")\n"
                 "order by O.CodigoOpNota, O.Pk"},
         // EFD ICMS/IPI documents.
         {.Nome = "QNFSaida",
          .Sql = "select N.Pk, N.EntradaSaida, N.Fk_FinalidadeEmissaoNF, N.StatusNota, N.CodigoNota, N.ChaveNFe,\n"
                 "  N.DataEmissao, N.DataSaida, N.TotalNotaSaida, N.ValorTotalDesconto, N.FK_TipoFrete, N.ValorFrete,\n"
                 "  N.ValorSeguro, N.ValorDespAcessoria, N.BaseIcms, N.TotalIcms, N.BaseIcmsSubstTrib,\n"
                 "  N.ValorIcmsSubstTrib, N.TotalIpi, N.ValorPisMercadorias, N.ValorCofinsMercadorias, N.ValorIcmsZFM,\n"
                 "  N.ValorPisZFM, N.ValorCofinsZFM, N.PlacaVeiculo, N.TotalVolumes, N.TotalPesoLiquido,\n"
                 "  N.TotalPesoBruto, N.UFPlacaVeiculo, N.ValorFCPUFDestino, N.ValorIcmsInterEstUFDestino,\n"
                 "  N.ValorIcmsInterEstUFRemetente, C.Codigo as CodigoEntidade, MD.Codigo as CodigoModeloDF,\n"
                 "  S.SerieNotaFiscal, T.QuantidadeParcelas, " + SpedParcelaUm + ",\n"
                 "  (select sum(" + SpedValorItem + ") from ItensNotaFiscalSaida I where I.FK_NotaFiscalSaida = N.Pk)\n"
                 "    as TotalMercadorias,\n"
                 "  DI.Numero as NumeroDI, DI.CompletaSimplificada as ImportCompletaSimplificada,\n"
                 "  TR.Codigo as CodigoTransportadora\n"
                 "from NotaFiscalSaida N\n"
                 "  left join Entidades C on C.Pk = N.FK_Entidades\n"
                 "  left join SerieNota S on S.Pk = N.FK_SerieNota\n"
                 "  left join ModeloDocumentoFiscal MD on MD.Pk = S.FK_ModeloDocumentoFiscal\n" +
                 SpedTituloDaNota("FK_NotaFiscalSaida", "R") +
                 "  left join DeclaracaoImportacao DI on DI.Pk = (select first 1 D1.Pk from DeclaracaoImportacao D1\n"
                 "    where D1.FK_NotaFiscalSaida = N.Pk order by D1.Pk)\n"
                 "  left join Entidades TR on TR.Pk = N.FK_EntidadeTransportadora\n"
                 "where " + SpedNotasSaidaDoPeriodo + " and N.NotaServico = 'N'\n"
                 "  and not (coalesce(N.StatusNota, '') = 'D' and N.DataEmissao >= date '2023-01-01')\n"
                 "order by N.DataEmissao, N.CodigoNota, N.Pk",
          .Transacao = "TrSPED"},
         {.Nome = "QItensNFSaida",
          .Sql = "select I.FK_NotaFiscalSaida, " + SpedColunasItem + ",\n"
                 "  I.ValorFCPUFDestino, I.ValorIcmsInterEstUFDestino, I.ValorIcmsInterEstUFRemetente,\n"
                 "  coalesce((select first 1 L.Pk from LancamentoEstoque L where L.FK_ItensNotaFiscalSaida = I.Pk\n"
                 "    order by L.Pk), 0) as PkLancamentoEstoque\n"
                 "from ItensNotaFiscalSaida I\n"
                 "  left join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n" + SpedJuncoesItem +
                 "where I.FK_NotaFiscalSaida = :Pk\n"
                 "order by I.CodItem, I.Pk",
          .Mestre = "QNFSaida",
          .FieldLink = "FK_NOTAFISCALSAIDA"},
         {.Nome = "QC190NFSaida",
          .Sql = "select I.FK_NotaFiscalSaida, SC.Codigo as CodigoSituacaoTributariaIcms, " + SpedCfop +
                 " as CodigoNatureza,\n  NF.Devolucao, I.AliquotaIcms, " + SpedSomasC190 + "\n"
                 "from ItensNotaFiscalSaida I\n" + SpedJuncoesItem +
                 "where I.FK_NotaFiscalSaida = :Pk\n"
                 "group by 1, 2, 3, 4, 5\n"
                 "order by 2, 3, 4, 5",
          .Transacao = "TrSPED",
          .Mestre = "QNFSaida",
          .FieldLink = "FK_NOTAFISCALSAIDA"},
         {.Nome = "QParcelasNFSaida",
          .Sql = SpedParcelas("FK_NotaFiscalSaida"),
          .Mestre = "QNFSaida",
          .FieldLink = "FK_NOTAFISCALSAIDA"},
         {.Nome = "QNFsReferenciadas",
          .Sql = "select R.FK_NotaFiscalSaida, R.DataEmissao, R.SerieNF, R.ModeloNF, R.NumeroNota, R.ChaveNFe,\n"
                 "  E.Codigo as CodigoEntidade\n"
                 "from NFsReferenciadasManual R\n"
                 "  left join Entidades E on E.Pk = R.FK_Entidades\n"
                 "where R.FK_NotaFiscalSaida = :Pk\n"
                 "order by R.Pk",
          .Mestre = "QNFSaida",
          .FieldLink = "FK_NOTAFISCALSAIDA"},
         {.Nome = "QNFEntrada",
          .Sql = "select N.Pk, N.ModeloNotaFiscal, N.SerieNota, N.CodigoNota, N.ChaveNFe, N.Fk_FinalidadeEmissaoNF,\n"
                 "  N.DataEmissao, N.DataLancamento, N.ValorTotal, N.ValorDesconto, N.FK_TipoFrete, N.ValorFrete,\n"
                 "  N.ValorSeguro, N.ValorDespAcessoria, N.BaseIcms, N.TotalIcms, N.BaseIcmsSubTribut,\n"
                 "  N.ValorIcmsSubTribut, N.TotalIpi, N.ValorPisMercadorias, N.ValorCofinsMercadorias,\n"
                 "  N.TotalPesoLiquido, N.TotalPesoBruto, E.Codigo as CodigoEntidade, T.QuantidadeParcelas,\n"
                 "  " + SpedParcelaUm + ",\n"
                 "  (select sum(" + SpedValorItem + ") from ItensNotaEntrada I where I.FK_NotaFiscalEntrada = N.Pk)\n"
                 "    as ValorMercadorias,\n"
                 "  TR.Codigo as CodigoTransportadora\n"
                 "from NotaFiscalEntrada N\n"
                 "  left join Entidades E on E.Pk = N.FK_Entidades\n" +
                 SpedTituloDaNota("FK_NotaFiscalEntrada", "P") +
                 "  left join Entidades TR on TR.Pk = N.FK_EntidadeTransportadora\n"
                 "where " + SpedNotasEntradaDoPeriodo + "\n"
                 "order by N.DataLancamento, N.CodigoNota, N.Pk",
          .Transacao = "TrSPED"},
         {.Nome = "QItensNFEntrada",
          .Sql = "select I.FK_NotaFiscalEntrada, " + SpedColunasItem + ",\n"
                 "  coalesce((select first 1 L.Pk from LancamentoEstoque L where L.FK_ItensNotaEntrada = I.Pk\n"
                 "    order by L.Pk), 0) as PkLancamentoEstoque,\n"
                 "  NF.ApuracaoImpostos, NF.Devolucao\n"
                 "from ItensNotaEntrada I\n"
                 "  left join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n" + SpedJuncoesItem +
                 "where I.FK_NotaFiscalEntrada = :Pk\n"
                 "order by I.CodItem, I.Pk",
          .Mestre = "QNFEntrada",
          .FieldLink = "FK_NOTAFISCALENTRADA"},
         {.Nome = "QParcelasNFEntrada",
          .Sql = SpedParcelas("FK_NotaFiscalEntrada"),
          .Mestre = "QNFEntrada",
          .FieldLink = "FK_NOTAFISCALENTRADA"},
         // The items whose nature counts for the taxes with their sums, and
         // the others with their operation value alone.
         {.Nome = "QC190NFEntrada",
          .Sql = "select I.FK_NotaFiscalEntrada, SC.Codigo as CodigoSituacaoTributariaIcms, " + SpedCfop +
                 " as CodigoNatureza,\n  NF.Devolucao, I.AliquotaIcms,\n"
                 "  cast(sum(" + SpedValorOperacao + ") as numeric(16,2)) as ValorItem,\n"
                 "  cast(sum(abs(I.BaseIcms)) as numeric(16,2)) as BaseIcms,\n"
                 "  cast(sum(abs(I.ValorIcms)) as numeric(16,2)) as ValorIcms,\n"
                 "  cast(sum(abs(I.BaseIcmsSubstTrib)) as numeric(16,2)) as BaseIcmsSubstTrib,\n"
                 "  cast(sum(abs(I.ValorIcmsSubstTrib)) as numeric(16,2)) as ValorIcmsSubstTrib,\n"
                 "  cast(sum(abs(I.BaseIcms * coalesce(I.ReducaoIcms, 0) / 100)) as numeric(16,2)) as BaseReduzida,\n"
                 "  cast(sum(abs(I.ValorIpi)) as numeric(16,2)) as ValorIpi\n"
                 "from ItensNotaEntrada I\n" + SpedJuncoesItem +
                 "where I.FK_NotaFiscalEntrada = :Pk and NF.ApuracaoImpostos = 'S'\n"
                 "group by 1, 2, 3, 4, 5\n"
                 "union all\n"
                 "select I.FK_NotaFiscalEntrada, SC.Codigo, " + SpedCfop + ", NF.Devolucao, cast(0 as numeric(9,2)),\n"
                 "  cast(sum(" + SpedValorOperacao + ") as numeric(16,2)), cast(0 as numeric(16,2)),\n"
                 "  cast(0 as numeric(16,2)), cast(0 as numeric(16,2)), cast(0 as numeric(16,2)),\n"
                 "  cast(0 as numeric(16,2)), cast(0 as numeric(16,2))\n"
                 "from ItensNotaEntrada I\n" + SpedJuncoesItem +
                 "where I.FK_NotaFiscalEntrada = :Pk and coalesce(NF.ApuracaoImpostos, 'N') <> 'S'\n"
                 "group by 1, 2, 3, 4\n"
                 "order by 2, 3, 4, 5",
          .Transacao = "TrSPED",
          .Mestre = "QNFEntrada",
          .FieldLink = "FK_NOTAFISCALENTRADA"},
         {.Nome = "QNFeInutilizada",
          .Sql = "select S.SerieNotaFiscal, MD.Codigo as CodigoModeloDF, I.NotaInicial, I.NotaFinal\n"
                 "from NFeInutilizada I\n"
                 "  join SerieNota S on S.Pk = I.FK_SerieNota\n"
                 "  left join ModeloDocumentoFiscal MD on MD.Pk = S.FK_ModeloDocumentoFiscal\n"
                 "where S.FK_Empresas = :iFK_Empresas and I.Data between :dInicial and :dFinal\n"
                 "order by I.Data, S.SerieNotaFiscal, I.NotaInicial, I.Pk"},
         // ICMS-ST by state: the exits and own-issued returns, and the
         // received returns that count for the taxes.
         {.Nome = "QE210",
          .Sql = "select EN.UF, N.EntradaSaida, NF.Devolucao,\n"
                 "  sum(abs(coalesce(I.ValorIcmsSubstTrib, 0))) as ValorIcmSubstTrib\n"
                 "from NotaFiscalSaida N\n"
                 "  join ItensNotaFiscalSaida I on I.FK_NotaFiscalSaida = N.Pk\n"
                 "  left join NaturezaFiscal NF on NF.Pk = I.FK_NaturezaFiscal\n"
                 "  left join EnderecosNFSaida EN on EN.Pk = (select first 1 E1.Pk from EnderecosNFSaida E1\n"
                 "    where E1.FK_NotaFiscalSaida = N.Pk and E1.FK_TipoEndereco = 2 order by E1.Pk)\n"
                 "where " + SpedNotasSaidaValidas + " and N.ValorIcmsSubstTrib <> 0\n"
                 "  and (N.EntradaSaida = 'S' or (N.EntradaSaida = 'E' and NF.Devolucao = 'S'))\n"
                 "group by 1, 2, 3\n"
                 "union all\n"
                 "select A.SiglaEstado, cast('E' as varchar(1)), NF.Devolucao,\n"
                 "  sum(abs(coalesce(I.ValorIcmsSubstTrib, 0)))\n"
                 "from NotaFiscalEntrada N\n"
                 "  join ItensNotaEntrada I on I.FK_NotaFiscalEntrada = N.Pk\n"
                 "  join NaturezaFiscal NF on NF.Pk = I.FK_NaturezaFiscal\n"
                 "  left join Proc_EnderecoEntidade(N.FK_Entidades, 2, 1) A on 1 = 1\n"
                 "where " + SpedNotasEntradaDoPeriodo + " and N.ValorIcmsSubTribut <> 0\n"
                 "  and NF.Devolucao = 'S' and NF.ApuracaoImpostos = 'S'\n"
                 "group by 1, 2, 3\n"
                 "order by 1, 2, 3",
          .Transacao = "TrSPED"},
         {.Nome = "QE310",
          .Sql = "select EN.UF, sum(N.ValorFCPUFDestino) as ValorFCPUFDestino,\n"
                 "  sum(N.ValorIcmsInterEstUFDestino) as ValorIcmsInterEstUFDestino,\n"
                 "  sum(N.ValorIcmsInterEstUFRemetente) as ValorIcmsInterEstUFRemetente\n"
                 "from NotaFiscalSaida N\n"
                 "  join EnderecosNFSaida EN on EN.Pk = (select first 1 E1.Pk from EnderecosNFSaida E1\n"
                 "    where E1.FK_NotaFiscalSaida = N.Pk and E1.FK_TipoEndereco = 2 order by E1.Pk)\n"
                 "where " + SpedNotasSaidaValidas + "\n"
                 "group by 1\n"
                 "order by 1",
          .Transacao = "TrSPED"},
         {.Nome = "QE510",
          .Sql = "select " + SpedCfop + " as CodigoNatureza, SI.Codigo as CodigoSituacaoTributariaIpi,\n"
                 "  sum(coalesce(I.ValorTotal, 0) + " + SpedAcessorios + ") as ValorItem,\n"
                 "  sum(abs(I.BaseIpi)) as BaseIpi, sum(abs(I.ValorIpi)) as ValorIpi\n" + SpedItensSaidaValidos +
                 "group by 1, 2\n"
                 "union all\n"
                 "select " + SpedCfop + ", SI.Codigo, sum(coalesce(I.ValorTotal, 0) + " + SpedAcessorios + "),\n"
                 "  sum(abs(I.BaseIpi)), sum(abs(I.ValorIpi))\n" + SpedItensEntrada +
                 "  and NF.ApuracaoImpostos = 'S'\n"
                 "group by 1, 2\n"
                 "order by 1, 2",
          .Transacao = "TrSPED"},
         // Inventory and production.
         {.Nome = "QRegistroInventario",
          .Sql = "select R.iCodigoEstoque, R.sDescricaoEstoque, R.iFK_TipoEstoque, R.sContaContabil, R.iPkGradeProduto,\n"
                 "  R.sCodigoClassificacao, R.sCodigoProduto, R.sDescricaoProduto, R.sCodigoUnidade, R.iCodigoEntidades,\n"
                 "  R.sCNPJEntidades, R.nSaldoEstoque, R.nValorUnitario, R.nValorTotalEstoque, R.nAliquotaIcms\n"
                 "from P_RegistroInventario(:iFK_Empresas, :iFK_GrupoEmpresas, 0, :dApuracao) R\n"
                 "where R.nSaldoEstoque > 0 and R.nValorTotalEstoque > 0",
          .Transacao = "TrSPED"},
         {.Nome = "QSaldoEstoque",
          .Sql = "select S.iFK_TipoEstoque, S.sCodigoProduto, S.iCodigoEntidades, S.sCNPJEntidades,\n"
                 "  sum(S.nSaldoEstoque) as nSaldoEstoque\n"
                 "from P_ProdutosComSaldoEstoque(:iFK_Empresas, :iFK_GrupoEmpresas, :dApuracao) S\n"
                 "group by 1, 2, 3, 4\n"
                 "order by 2, 1, 3, 4"},
         {.Nome = "QOrdemProducao",
          .Sql = "select O.Pk, O.Codigo, O.DataInicio, O.DataTermino, O.FK_EntidadesTercerizada, G.CodigoProduto,\n"
                 "  (select first 1 Q.nResult from P_QuantidadeProduzidaOP(O.Pk, :dInicial, :dFinal) Q) as QtdeProduzida\n"
                 "from OrdemProducao O\n"
                 "  left join GradeProduto G on G.Pk = O.FK_GradeProduto\n"
                 "where O.FK_Empresas = :iFK_Empresas\n"
                 "  and (O.DataInicio between :dInicial and :dFinal or O.DataTermino between :dInicial and :dFinal\n"
                 "    or exists(select 1 from FasesOrdemProducao F\n"
                 "      join InsumosConsumidos IC on IC.FK_FasesOrdemProducao = F.Pk\n"
                 "      where F.FK_OrdemProducao = O.Pk and IC.Data between :dInicial and :dFinal))\n"
                 "order by O.Codigo, O.Pk"},
         {.Nome = "QInsumosConsumidosOP",
          .Sql = "select F.FK_OrdemProducao, IC.Data, G.CodigoProduto, IC.Quantidade, IC.EntradaSaida\n"
                 "from InsumosConsumidos IC\n"
                 "  join FasesOrdemProducao F on F.Pk = IC.FK_FasesOrdemProducao\n"
                 "  left join GradeProduto G on G.Pk = IC.FK_GradeProduto\n"
                 "where F.FK_OrdemProducao = :Pk\n"
                 "order by IC.Data, IC.Pk",
          .Mestre = "QOrdemProducao",
          .FieldLink = "FK_ORDEMPRODUCAO"},
         // EFD-Contribuições.
         {.Nome = "QA100",
          .Sql = "select N.Pk, N.StatusNota, N.CodigoNota, N.CodigoVerificacaoNFS, N.DataEmissao, N.TotalNotaSaida,\n"
                 "  N.ValorTotalDesconto, N.ValorPisServico, N.ValorCofinsServico, N.ValorPisRetido,\n"
                 "  N.ValorCofinsRetido, N.ValorIss, cast('S' as varchar(1)) as EntradaSaida,\n"
                 "  C.Codigo as CodigoEntidade, S.SerieNotaFiscal, T.QuantidadeParcelas, " + SpedParcelaUm + ",\n"
                 "  (select sum(I.BasePis) from ItensNotaFiscalSaida I where I.FK_NotaFiscalSaida = N.Pk) as BasePis,\n"
                 "  (select sum(I.BaseCofins) from ItensNotaFiscalSaida I where I.FK_NotaFiscalSaida = N.Pk)\n"
                 "    as BaseCofins\n"
                 "from NotaFiscalSaida N\n"
                 "  left join Entidades C on C.Pk = N.FK_Entidades\n"
                 "  left join SerieNota S on S.Pk = N.FK_SerieNota\n" +
                 SpedTituloDaNota("FK_NotaFiscalSaida", "R") +
                 "where " + SpedNotasSaidaDoPeriodo + " and N.NotaServico = 'S'\n"
                 "order by N.DataEmissao, N.CodigoNota, N.Pk"},
         {.Nome = "QA170",
          .Sql = "select I.FK_NotaFiscalSaida, I.CodItem, I.CodigoProduto, I.DescricaoProduto, I.DescontoProporcional,\n"
                 "  I.BasePis, I.AliquotaPis, I.ValorPis, I.BaseCofins, I.AliquotaCofins, I.ValorCofins,\n"
                 "  " + SpedValorItem + " as ValorItem, SP.Codigo as CodigoSituacaoTributariaPis,\n"
                 "  SF.Codigo as CodigoSituacaoTributariaCofins\n"
                 "from ItensNotaFiscalSaida I\n" + SpedJuncoesItem +
                 "where I.FK_NotaFiscalSaida = :Pk\n"
                 "order by I.CodItem, I.Pk",
          .Mestre = "QA100",
          .FieldLink = "FK_NOTAFISCALSAIDA"},
         {.Nome = "QC180",
          .Sql = "select I.CodigoProduto, I.ClassificacaoIpi, sum(" + SpedValorBruto + ") as ValorItem\n" +
                 SpedItensSaidaValidos + "  and " + SpedSerieNFe + " and NF.ApuracaoImpostos = 'S'\n"
                 "group by 1, 2\n"
                 "order by 1, 2",
          .Transacao = "TrSPED"},
         {.Nome = "QC181", .Sql = SpedSqlC181("Pis", "SP"), .Transacao = "TrSPED"},
         {.Nome = "QC185", .Sql = SpedSqlC181("Cofins", "SF"), .Transacao = "TrSPED"},
         {.Nome = "QC191", .Sql = SpedSqlC191("Pis", "SP"), .Transacao = "TrSPED"},
         {.Nome = "QC195", .Sql = SpedSqlC191("Cofins", "SF"), .Transacao = "TrSPED"},
         {.Nome = "QC190_PisCofins",
          .Sql = "select N.EntradaSaida, NF.Devolucao, I.CodigoProduto, I.ClassificacaoIpi,\n"
                 "  sum(" + SpedValorBruto + ") as ValorItem\n" + SpedItensSaidaValidos +
                 "  and " + SpedSerieNFe + " and NF.Devolucao = 'S'\n"
                 "group by 1, 2, 3, 4\n"
                 "union all\n"
                 "select cast('E' as varchar(1)), NF.Devolucao, I.CodigoProduto, I.ClassificacaoIpi,\n"
                 "  sum(" + SpedValorBruto + ")\n" + SpedItensEntrada +
                 "  and N.ModeloNotaFiscal = '55' and NF.CalculaPis = 'S'\n"
                 "group by 1, 2, 3, 4\n"
                 "order by 3, 4, 1, 2",
          .Transacao = "TrSPED"},
         {.Nome = "QC199",
          .Sql = "select DI.Numero as NumeroDI, sum(I.ValorPis) as ValorPis, sum(I.ValorCofins) as ValorCofins\n"
                 "from NotaFiscalSaida N\n"
                 "  join DeclaracaoImportacao DI on DI.FK_NotaFiscalSaida = N.Pk\n"
                 "  join ItensNotaFiscalSaida I on I.FK_NotaFiscalSaida = N.Pk\n"
                 "where " + SpedNotasSaidaValidas + " and " + SpedSerieNFe + "\n"
                 "group by 1\n"
                 "order by 1",
          .Transacao = "TrSPED"},
         {.Nome = "QC491", .Sql = SpedSqlC491("Pis", "SP"), .Transacao = "TrSPED"},
         {.Nome = "QC495", .Sql = SpedSqlC491("Cofins", "SF"), .Transacao = "TrSPED"},
         {.Nome = "QF500",
          .Sql = "select SP.Codigo as CodigoSituacaoTributariaPis, P.AliquotaPis,\n"
                 "  SF.Codigo as CodigoSituacaoTributariaCofins, P.AliquotaCofins,\n"
                 "  sum(IC.ValorTotal) as ValorTotal, sum(abs(coalesce(IC.DescontoProporcional, 0))) as ValorDesconto\n" +
                 SpedItensCupons +
                 "group by 1, 2, 3, 4\n"
                 "order by 1, 2, 3, 4",
          .Transacao = "TrSPED"},
         {.Nome = "QF525",
          .Sql = "select SP.Codigo as CodigoSituacaoTributariaPis, SF.Codigo as CodigoSituacaoTributariaCofins,\n"
                 "  CF.Codigo, " + SpedValorCupom + " as ValorTotal\n" + SpedItensCupons +
                 "group by 1, 2, 3\n"
                 "order by 1, 2, 3"},
         {.Nome = "Q1900",
          .Sql = "select SP.Codigo as CodigoSituacaoTributariaPis, SF.Codigo as CodigoSituacaoTributariaCofins,\n"
                 "  " + SpedValorCupom + " as ValorTotal, count(distinct CF.Pk) as QtdeCupons\n" + SpedItensCupons +
                 "group by 1, 2\n"
                 "order by 1, 2",
          .Transacao = "TrSPED"}},
    .Provedores = {{.Nome = "dspEmpresas", .DataSet = "QEmpresas", .SomenteLeitura = true},
                   {.Nome = "dspEntidades", .DataSet = "QEntidades", .SomenteLeitura = true},
                   {.Nome = "dspUnidadeMedida", .DataSet = "QUnidadeMedida", .SomenteLeitura = true},
                   {.Nome = "dspConversaoUnidadeMedida", .DataSet = "QConversaoUnidadeMedida", .SomenteLeitura = true},
                   {.Nome = "dspProdutos", .DataSet = "QProdutos", .SomenteLeitura = true},
                   {.Nome = "dspEstoques", .DataSet = "QEstoques", .SomenteLeitura = true},
                   {.Nome = "dspOpNotaFiscal", .DataSet = "QOpNotaFiscal", .SomenteLeitura = true},
                   {.Nome = "dspNFSaida", .DataSet = "QNFSaida", .SomenteLeitura = true},
                   {.Nome = "dspNFEntrada", .DataSet = "QNFEntrada", .SomenteLeitura = true},
                   {.Nome = "dspNFeInutilizada", .DataSet = "QNFeInutilizada", .SomenteLeitura = true},
                   {.Nome = "dspE210", .DataSet = "QE210", .SomenteLeitura = true},
                   {.Nome = "dspE310", .DataSet = "QE310", .SomenteLeitura = true},
                   {.Nome = "dspE510", .DataSet = "QE510", .SomenteLeitura = true},
                   {.Nome = "dspRegistroInventario", .DataSet = "QRegistroInventario", .SomenteLeitura = true},
                   {.Nome = "dspSaldoEstoque", .DataSet = "QSaldoEstoque", .SomenteLeitura = true},
                   {.Nome = "dspOrdemProducao", .DataSet = "QOrdemProducao", .SomenteLeitura = true},
                   {.Nome = "dspA100", .DataSet = "QA100", .SomenteLeitura = true},
                   {.Nome = "dspC180", .DataSet = "QC180", .SomenteLeitura = true},
                   {.Nome = "dspC181", .DataSet = "QC181", .SomenteLeitura = true},
                   {.Nome = "dspC185", .DataSet = "QC185", .SomenteLeitura = true},
                   {.Nome = "dspC191", .DataSet = "QC191", .SomenteLeitura = true},
                   {.Nome = "dspC195", .DataSet = "QC195", .SomenteLeitura = true},
                   {.Nome = "dspC190_PisCofins", .DataSet = "QC190_PisCofins", .SomenteLeitura = true},
                   {.Nome = "dspC199", .DataSet = "QC199", .SomenteLeitura = true},
                   {.Nome = "dspC491", .DataSet = "QC491", .SomenteLeitura = true},
                   {.Nome = "dspC495", .DataSet = "QC495", .SomenteLeitura = true},
                   {.Nome = "dspF500", .DataSet = "QF500", .SomenteLeitura = true},
                   {.Nome = "dspF525", .DataSet = "QF525", .SomenteLeitura = true},
                   {.Nome = "dsp1900", .DataSet = "Q1900", .SomenteLeitura = true}},
};
