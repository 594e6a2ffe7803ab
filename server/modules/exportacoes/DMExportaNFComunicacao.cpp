#include "server/modules/Modulos.h"

// What the model-21 files of a company read: its state, and its outgoing
// invoices of one series whose reference date falls in a month, with the
// customer's code and group, the address of type 2 and the items with their
// nature, service code, unit and ICMS taxation type.
extern const DefinicaoModulo DMExportaNFComunicacao{
    .Classe = "TRDMExportaNFComunicacao",
    .Transacoes = {{"TrNFComunicacao"}},
    .Queries =
        {{.Nome = "QUFEmpresa",
          .Sql = "select S.SiglaEstados from Empresas E join Estados S on S.Pk = E.FK_Estados\n"
                 "where E.Pk = :iFK_Empresas",
          .Transacao = "TrNFComunicacao"},
         {.Nome = "QNotaFiscal",
          .Sql = "select N.Pk, N.CNPJ, N.CPF, N.InscEstadual, N.NomeCliente, N.DataEmissao, N.CodigoNota,\n"
                 "  N.AutenticacaoDigital, N.TotalNotaSaida, N.DataReferencia, N.StatusNota, N.Telefone, C.Codigo,\n"
                 "  G.CodigoGrupo, A.UF, A.Endereco, A.Numero, A.Complemento, A.CEP, A.Bairro, A.Cidade\n"
                 "from NotaFiscalSaida N\n"
                 "  left join Entidades C on C.Pk = N.FK_Entidades\n"
                 "  left join GrupoEntidades G on G.Pk = C.FK_GrupoEntidadesCliente\n"
                 "  left join EnderecosNFSaida A on A.Pk = (select first 1 X.Pk from EnderecosNFSaida X\n"
                 "    where X.FK_NotaFiscalSaida = N.Pk and X.FK_TipoEndereco = 2 order by X.Pk)\n"
                 "where N.FK_Empresas = :iFK_Empresas and N.FK_SerieNota = :iFK_SerieNota\n"
                 "  and extract(month from N.DataReferencia) = :iMes and extract(year from N.DataReferencia) = :iAno\n"
                 "order by N.CodigoNota, N.Pk",
          .Transacao = "TrNFComunicacao"},
         {.Nome = "QItensNota",
          .Sql = "select I.CodItem, G.CodigoProduto, I.DescricaoProduto, I.QuantidadeItem, I.ValorUnitario,\n"
                 "  I.ValorTotal, I.DescontoProporcional, I.FreteProporcional, I.SeguroProporcional,\n"
                 "  I.DespAcessoriaProporcional, I.BaseIcms, I.ValorIcms, I.AliquotaIcms, NF.CodigoNatureza,\n"
                 "  P.CodigoServico, U.CodigoUnidade, SI.TipoTributacao\n"
                 "from ItensNotaFiscalSaida I\n"
                 "  left join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
                 "  left join Produtos P on P.Pk = G.FK_Produtos\n"
                 "  left join NaturezaFiscal NF on NF.Pk = I.FK_NaturezaFiscal\n"
                 "  left join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
                 "  left join SituacaoTributariaIcms SI on SI.Pk = I.FK_SituacaoTributariaIcms\n"
                 "where I.FK_NotaFiscalSaida = :Pk\n"
                 "order by I.CodItem, I.Pk",
          .Transacao = "TrNFComunicacao",
          .Mestre = "QNotaFiscal"}},
    .Provedores = {{.Nome = "dspUFEmpresa", .DataSet = "QUFEmpresa", .SomenteLeitura = true},
                   {.Nome = "dspNotaFiscal", .DataSet = "QNotaFiscal", .SomenteLeitura = true}},
};
