#include "server/modules/Modulos.h"

// The stock position for sales: per grid item of the filters, the balance
// available for sale and what the open purchase and sales orders still
// have to deliver.
extern const DefinicaoModulo DMConPosEstoqueVenda{
    .Classe = "TRDMConPosEstoqueVenda",
    .Transacoes = {{"TrConPosEstoqueVendas"}},
    .Queries = {{.Nome = "QConPosEstoqueVendas",
                 .Sql = "select PKGRADEPRODUTOS, CODIGOPRODUTO, DESCRICAO, UNIDADEESTOQUE, SALDODISPONIVELVENDAS,\n"
                        "  SALDOCARTEIRACOMPRAS, SALDOCARTEIRAVENDAS\n"
                        "from PROC_CONPOSICAOESTOQUEVENDAS(:iFK_Empresas, :iFK_GrupoEmpresas, :iFK_GrupoProdutos,\n"
                        "  :iFK_Fornecedor, :iFK_Marcas, :iFK_TipoProduto, :sCodigoFamilia, :sConsolidado)",
                 .Transacao = "TrConPosEstoqueVendas"}},
    .Provedores = {{.Nome = "dspConPosEstoqueVendas", .DataSet = "QConPosEstoqueVendas", .SomenteLeitura = true}},
};
