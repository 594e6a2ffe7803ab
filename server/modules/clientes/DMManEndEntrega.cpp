#include "server/modules/Modulos.h"

// The delivery addresses (type 4) of an entity.
extern const DefinicaoModulo DMManEndEntrega{
    .Classe = "TRDMManEndEntregaCliente",
    .Transacoes = {{"TrEnderecoEntrega"}},
    .Atualizacoes = {{.Nome = "updEnderecoEntrega", .Tabela = "ENTIDADESENDERECOS"}},
    .Queries = {{.Nome = "QEnderecoEntrega",
                 .Sql = "select A.Pk, A.FK_Estados, A.FK_Entidades, A.Endereco, A.FK_TipoEnderecos, A.Numero,\n"
                        "  A.Bairro, A.Complemento, A.Cidade, A.CEP, A.CNPJ\n"
                        "from EntidadesEnderecos A\n"
                        "where A.FK_Entidades = :FK_ENTIDADES and A.FK_TipoEnderecos = 4",
                 .Transacao = "TrEnderecoEntrega",
                 .Atualizacao = "updEnderecoEntrega"}},
    .Provedores = {{.Nome = "dspManEndEntregaCliente", .DataSet = "QEnderecoEntrega"}},
};
