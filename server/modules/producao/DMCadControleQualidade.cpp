#include "server/modules/Modulos.h"
#include "server/modules/producao/SqlProducao.h"

// The quality records of a production order with their measures, and the
// measures of a product marked for quality control. A record carries the
// client's key; a measure row takes its table's trigger's.
extern const DefinicaoModulo DMCadControleQualidade{
    .Classe = "TRDMCadControleQualidade",
    .Transacoes = {{"TrControleQualidade"}},
    .Atualizacoes = {{.Nome = "updControleQualidade", .Tabela = "CONTROLEQUALIDADE"},
                     {.Nome = "updMedidasQualidade", .Tabela = "MEDIDASCONTROLEQUALIDADE"}},
    .Queries = {{.Nome = "QControleQualidade",
                 .Sql = SqlControleQualidade,
                 .Transacao = "TrControleQualidade",
                 .Atualizacao = "updControleQualidade"},
                {.Nome = "QMedidasQualidade",
                 .Sql = SqlMedidasQualidade,
                 .Transacao = "TrControleQualidade",
                 .Atualizacao = "updMedidasQualidade",
                 .Mestre = "QControleQualidade",
                 .FieldLink = "FK_CONTROLEQUALIDADE"},
                {.Nome = "QMedidasProduto",
                 .Sql = "select M.Pk, M.FK_Produtos, M.FK_Medidas, M.Minimo, M.Maximo, M.Ideal, M.AvaliaNaQualidade,\n"
                        "  ME.MedidoEm, ME.Descricao as DescricaoMedida\n"
                        "from MedidasProduto M\n"
                        "  left outer join Medidas ME on ME.Pk = M.FK_Medidas\n"
                        "where M.FK_Produtos = :Pk and M.AvaliaNaQualidade = 'S'\n"
                        "order by M.Pk"}},
    .Provedores = {{.Nome = "dspControleQualidade",
                    .DataSet = "QControleQualidade",
                    .ChavesMestre = {{"Pk", "ORDEMPRODUCAO"}}},
                   {.Nome = "dspMedidasProduto",
                    .DataSet = "QMedidasProduto",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"Pk", "PRODUTOS"}}}},
};
