#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The correction letters of the company's invoices (one key or all) with
// their irregularities, and what the paper letter prints: the company, the
// invoice's customer with its first billing or main address, and the
// irregularities of an invoice's last letter to copy into the next one.
extern const DefinicaoModulo DMCadCartaCorrecao{
    .Classe = "TRDMCadCartaCorrecao",
    .Transacoes = {{"TrCartaCorrecao"}, {"TrEmissaoCartaCorrecao"}},
    .Atualizacoes = {{.Nome = "updCartaCorrecao", .Tabela = "CARTACORRECAO"},
                     {.Nome = "updIrregularidades", .Tabela = "IRREGULARIDADESCARTACORRECAO"}},
    .Queries =
        {{.Nome = "QCartaCorrecao",
          .Sql = "select C.Pk, C.FK_NotaFiscalSaida, C.FK_SerieNota, C.DataEmissao, C.HoraEmissao, C.ProtocoloCCe,\n"
                 "  C.DataRecebimentoCCe, C.HoraRecebimentoCCe, C.NumeroSequenciaCCe,\n"
                 "  S.CodSerieNota, N.CodigoNota, N.NomeCliente, N.ChaveNFe, N.DataEmissao as DataEmissaoNota\n"
                 "from CartaCorrecao C\n"
                 "  left outer join NotaFiscalSaida N on N.Pk = C.FK_NotaFiscalSaida\n"
                 "  left outer join SerieNota S on S.Pk = C.FK_SerieNota\n"
                 "where N.FK_Empresas = :FK_EMPRESAS and " + ChaveOuTodas("C"),
          .Transacao = "TrCartaCorrecao",
          .Atualizacao = "updCartaCorrecao"},
         {.Nome = "QIrregularidades",
          .Sql = "select I.Pk, I.FK_CartaCorrecao, I.Codigo, I.Descricao, I.Retificacao\n"
                 "from IrregularidadesCartaCorrecao I\n"
                 "where I.FK_CartaCorrecao = :Pk\n"
                 "order by I.Codigo, I.Pk",
          .Transacao = "TrCartaCorrecao",
          .Atualizacao = "updIrregularidades",
          .Mestre = "QCartaCorrecao",
          .FieldLink = "FK_CARTACORRECAO"},
         {.Nome = "QDadosEmpresa",
          .Sql = "select E.Nome, E.Endereco, E.Numero, E.Complemento, E.Bairro, E.Municipio, E.Cep, E.Cnpj, E.Cpf,\n"
                 "  U.SiglaEstados\n"
                 "from Empresas E\n"
                 "  left outer join Estados U on U.Pk = E.FK_Estados\n"
                 "where E.Pk = :Fk_Empresa"},
         {.Nome = "QDadosEmitente",
          .Sql = "select first 1 E.Nome, E.InscricaoEstadual, E.CNPJ, E.CPF, E.RG, A.Endereco, A.Numero,\n"
                 "  A.Complemento, A.Bairro, A.Cidade, A.Cep, U.SiglaEstados as Estado\n"
                 "from Entidades E\n"
                 "  left outer join EntidadesEnderecos A on A.Pk = (select min(X.Pk) from EntidadesEnderecos X\n"
                 "    where X.FK_Entidades = E.Pk and X.FK_TipoEnderecos in (1, 2))\n"
                 "  left outer join Estados U on U.Pk = A.FK_Estados\n"
                 "where E.Pk = :Fk_Entidade"},
         {.Nome = "QCopiaIrregularidades",
          .Sql = "select C.NumeroSequenciaCCe, C.DataEmissao, I.Codigo, I.Descricao, I.Retificacao\n"
                 "from CartaCorrecao C\n"
                 "  left outer join IrregularidadesCartaCorrecao I on I.FK_CartaCorrecao = C.Pk\n"
                 "where C.Pk = (select first 1 U.Pk from CartaCorrecao U where U.FK_NotaFiscalSaida = :iPkNFSaida\n"
                 "              order by U.NumeroSequenciaCCe desc, U.Pk desc)\n"
                 "order by I.Codigo, I.Pk"}},
    .Provedores = {{.Nome = "dspCartaCorrecao", .DataSet = "QCartaCorrecao"},
                   {.Nome = "dspDadosEmpresa", .DataSet = "QDadosEmpresa", .SomenteLeitura = true},
                   {.Nome = "dspDadosEmitente", .DataSet = "QDadosEmitente", .SomenteLeitura = true,
                    .ChavesMestre = {{"Fk_Entidade", "ENTIDADES"}}},
                   {.Nome = "dspCopiaIrregularidades", .DataSet = "QCopiaIrregularidades", .SomenteLeitura = true,
                    .ChavesMestre = {{"iPkNFSaida", "NOTAFISCALSAIDA"}}}},
};
