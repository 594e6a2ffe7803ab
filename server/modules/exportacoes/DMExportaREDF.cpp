#include "server/modules/Modulos.h"

// What the REDF files of a company read: its CNPJ and municipal
// registration, and its outgoing invoices issued between two dates, of one
// series and number range (any series and number with series key 0), the
// cancelled ones with "S", each with its natures' text, customer, address
// of type 2, totals, carrier and messages; the items whose nature counts in
// the total, the installments and the goods total per CFOP.
extern const DefinicaoModulo DMExportaREDF{
    .Classe = "TRDMExportaREDF",
    .Transacoes = {{"TrExportaREDF"}},
    .Queries =
        {{.Nome = "QEmpresas",
          .Sql = "select E.Cnpj, E.CCM from Empresas E where E.Pk = :iFK_Empresas",
          .Transacao = "TrExportaREDF"},
         {.Nome = "QNotasFiscaisSaida",
          .Sql = "select N.Pk, (select P.cDescricao from Proc_NaturezasNotaFiscal(N.Pk, 'S') P) as DescricaoNaturezas,\n"
                 "  S.SerieNotaFiscal, N.CodigoNota, N.DataEmissao, N.DataSaida, N.HoraSaida, N.EntradaSaida, N.CNPJ,\n"
                 "  N.CPF, N.NomeCliente, A.Endereco, A.Numero, A.Complemento, A.Bairro, A.Cidade, A.UF, A.Cep,\n"
                 "  N.Telefone, N.InscEstadual, C.FK_Paises, PA.Nome as NomePais, N.StatusNota, N.MotivoCancelamento,\n"
                 "  N.BaseIcms, N.TotalIcms, N.BaseIcmsSubstTrib, N.ValorIcmsSubstTrib, N.TotalMercadorias,\n"
                 "  N.ValorServico, N.ValorFrete, N.ValorSeguro, N.ValorTotalDesconto, N.TotalIpi, N.ValorDespAcessoria,\n"
                 "  N.PercentualISS, N.ValorISS, N.TotalNotaSaida, N.FK_TipoFrete, T.Cnpj as CNPJTransportadora,\n"
                 "  T.CPF as CPFTransportadora, T.Nome as NomeTransportadora, T.InscricaoEstadual as IETransportadora,\n"
                 "  ET.Endereco as EnderecoTransportadora, ET.Numero as NumeroTransportadora,\n"
                 "  ET.Complemento as ComplementoTransportadora, ET.Cidade as CidadeTransportadora,\n"
                 "  ET.SiglaEstado as EstadoTransportadora, N.PlacaVeiculo, N.UFPlacaVeiculo, N.TotalVolumes,\n"
                 "  N.EspecieComplemento, N.MarcaComplemento, N.NumeroComplemento, N.TotalPesoLiquido,\n"
                 "  N.TotalPesoBruto, N.MensagemAdicional, N.MensagemFiscal, N.MensagemCalculada\n"
                 "from NotaFiscalSaida N\n"
                 "  join SerieNota S on S.Pk = N.FK_SerieNota\n"
                 "  left join Entidades C on C.Pk = N.FK_Entidades\n"
                 "  left join Paises PA on PA.Pk = C.FK_Paises\n"
                 "  left join EnderecosNFSaida A on A.Pk = (select first 1 X.Pk from EnderecosNFSaida X\n"
                 "    where X.FK_NotaFiscalSaida = N.Pk and X.FK_TipoEndereco = 2 order by X.Pk)\n"
                 "  left join Entidades T on T.Pk = N.FK_EntidadeTransportadora\n"
                 "  left join Proc_EnderecoEntidade(N.FK_EntidadeTransportadora, 2, 1) ET on 1 = 1\n"
                 "where N.FK_Empresas = :iFK_Empresas and N.DataEmissao between :dInicial and :dFinal\n"
                 "  and (:iFK_SerieNota = 0\n"
                 "    or (N.FK_SerieNota = :iFK_SerieNota and N.CodigoNota between :iNotaInicial and :iNotaFinal))\n"
                 "  and (coalesce(N.StatusNota, '') <> 'C' or :sInclueCancelas = 'S')\n"
                 "order by S.SerieNotaFiscal, N.CodigoNota, N.Pk",
          .Transacao = "TrExportaREDF"},
         {.Nome = "QItensNotaFiscalSaida",
          .Sql = "select I.CodItem, G.CodigoProduto, I.DescricaoProduto, I.ClassificacaoIpi, I.QuantidadeItem,\n"
                 "  I.ValorUnitario, I.AliquotaIcms, I.AliquotaIpi, I.ValorIpi, NF.CodigoNatureza, U.CodigoUnidade,\n"
                 "  O.Codigo as OrigemMercadoria, SI.Codigo as SituacaoTributariaIcms\n"
                 "from ItensNotaFiscalSaida I\n"
                 "  join NaturezaFiscal NF on NF.Pk = I.FK_NaturezaFiscal\n"
                 "  left join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
                 "  left join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
                 "  left join OrigemMercadoria O on O.Pk = I.FK_OrigemMercadoria\n"
                 "  left join SituacaoTributariaIcms SI on SI.Pk = I.FK_SituacaoTributariaIcms\n"
                 "where I.FK_NotaFiscalSaida = :Pk and NF.IncorporaNoTotal = 'S'\n"
                 "order by I.CodItem, I.Pk",
          .Transacao = "TrExportaREDF",
          .Mestre = "QNotasFiscaisSaida"},
         {.Nome = "QParcelas",
          .Sql = "select P.DocumentoParcela, P.ValorTotal, P.DataVencimento\n"
                 "from ParcPagarReceber P\n"
                 "  join TituloPagarReceber T on T.Pk = P.FK_TituloPagarReceber\n"
                 "where T.FK_NotaFiscalSaida = :Pk\n"
                 "order by P.DataVencimento, P.Pk",
          .Transacao = "TrExportaREDF",
          .Mestre = "QNotasFiscaisSaida"},
         {.Nome = "QNaturezas",
          .Sql = "select substring(NF.CodigoNatureza from 1 for 5) as CodigoNatureza,\n"
                 "  sum(I.QuantidadeItem * I.ValorUnitario) as ValorTotal\n"
                 "from ItensNotaFiscalSaida I\n"
                 "  join NaturezaFiscal NF on NF.Pk = I.FK_NaturezaFiscal\n"
                 "where I.FK_NotaFiscalSaida = :Pk and NF.IncorporaNoTotal = 'S'\n"
                 "group by 1\n"
                 "order by 2, 1",
          .Transacao = "TrExportaREDF",
          .Mestre = "QNotasFiscaisSaida"}},
    .Provedores = {{.Nome = "dspEmpresas", .DataSet = "QEmpresas", .SomenteLeitura = true},
                   {.Nome = "dspNotasFiscaisSaida",
                    .DataSet = "QNotasFiscaisSaida",
                    .SomenteLeitura = true}},
};
