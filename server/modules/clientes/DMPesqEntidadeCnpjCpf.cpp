#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The entities of the company scope with a given CNPJ or CPF.
extern const DefinicaoModulo DMPesqEntidadeCnpjCpf{
    .Classe = "TRDMPesqEntidadeCnpjCpf",
    .Transacoes = {{"TrPesqEntidadeCnpjCpf"}},
    .Queries = {{.Nome = "QPesqEntidadeCnpjCpf",
                 .Sql = "select E.Pk, E.Codigo, E.Nome, E.Cliente, E.Fornecedor, E.Transportadora, E.Despesa\n"
                        "from Entidades E\n"
                        "where (E.CNPJ = :CNPJ or E.CPF = :CPF)\n"
                        "  and " + EscopoEmpresa("E") + "\n"
                        "order by E.Codigo",
                 .Transacao = "TrPesqEntidadeCnpjCpf"}},
    .Provedores = {{.Nome = "dspPesqEntidadeCnpjCpf", .DataSet = "QPesqEntidadeCnpjCpf", .SomenteLeitura = true}},
};
