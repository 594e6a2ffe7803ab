#include "server/dbadmin/DadosDemonstracao.h"

#include <filesystem>

#include "platform/db/DataBase.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "server/core/ConfiguracaoServidor.h"
#include "server/dbadmin/AdministraBanco.h"

// Company 1 (group 1): every registration of the numbering map numbered
// sequentially from 1, its parameter in the scope the numbering screen
// gives it (the group, the company, or neither, by the registration's use of
// them); the mask XX.999.9999 (a family of two letters or digits, a
// subfamily of three digits, a product of four), the unit "UN", two families
// with three products and each product's single grid item.
const std::string_view ScriptDemonstracao = R"kvsql(
insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)
  select next value for G_PARAMETRONUMERACAO,
    case when T.UTILIZAGRUPOEMPRESA = 'S' or T.UTILIZAEMPRESA = 'N' then null else 1 end,
    case when T.UTILIZAGRUPOEMPRESA = 'S' then 1 end, T.PK, 'S', 1
  from TIPOCADASTRO T
  where exists (select 1 from NUMERACAOAUTOMATICA M where M.FK_TIPOCADASTRO = T.PK)
    and not exists (select 1 from PARAMETRONUMERACAO P where P.FK_TIPOCADASTRO = T.PK);

insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL)
  select next value for G_MASCARAPRODUTO, 1, 'N' from RDB$DATABASE
  where not exists (select 1 from MASCARAPRODUTO where FK_EMPRESAS = 1);

insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, DESCRICAO, TAMANHO, ALFANUMERICO)
  select N.PK, M.PK, N.CODIGO, N.DESCRICAO, N.TAMANHO, N.ALFANUMERICO
  from MASCARAPRODUTO M
  cross join (select 1 as PK, 1 as CODIGO, cast('Família' as varchar(30)) as DESCRICAO, 3 as TAMANHO,
                'S' as ALFANUMERICO from RDB$DATABASE
              union all select 2, 2, 'Subfamília', 4, 'N' from RDB$DATABASE
              union all select 3, 3, 'Produto', 4, 'N' from RDB$DATABASE) N
  where M.FK_EMPRESAS = 1
    and not exists (select 1 from NIVELMASCARAPRODUTO L where L.FK_MASCARAPRODUTO = M.PK);

insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM)
  select next value for G_UNIDADEMEDIDA, 1, 'UN', 'Unidade', 'N' from RDB$DATABASE
  where not exists (select 1 from UNIDADEMEDIDA where FK_GRUPOEMPRESAS = 1 and CODIGOUNIDADE = 'UN');

insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, REFERENCIA,
    FK_TIPOPRODUTO, FK_UNIDADECOMPRA, FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, FK_TIPOCODIGOBARRAS, ATIVO, DATACADASTRO)
  select next value for G_PRODUTOS, 1, D.CODIGO, D.DESCRICAO, D.DESCRICAO, D.REFERENCIA, 1, U.PK, U.PK, U.PK, 1, 'S',
    current_date
  from (select cast('01.' as varchar(60)) as CODIGO, cast('Ferragens' as varchar(240)) as DESCRICAO,
          cast(null as varchar(20)) as REFERENCIA from RDB$DATABASE
        union all select '01.001.', 'Parafusos', null from RDB$DATABASE
        union all select '01.001.0001', 'Parafuso sextavado 1/4 x 2 pol', 'PS-14-2' from RDB$DATABASE
        union all select '01.001.0002', 'Parafuso sextavado 5/16 x 2 pol', 'PS-516-2' from RDB$DATABASE
        union all select '01.002.', 'Porcas', null from RDB$DATABASE
        union all select '01.002.0001', 'Porca sextavada 1/4 pol', 'PC-14' from RDB$DATABASE) D
  join UNIDADEMEDIDA U on U.FK_GRUPOEMPRESAS = 1 and U.CODIGOUNIDADE = 'UN'
  where not exists (select 1 from PRODUTOS P where P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO = D.CODIGO);

insert into GRADEPRODUTO (FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, REFERENCIA)
  select P.PK, P.CODIGOPRODUTO, P.DESCRICAO, P.DESCRICAOALTERNATIVA, P.REFERENCIA
  from PRODUTOS P
  where P.FK_GRUPOEMPRESAS = 1 and P.CODIGOPRODUTO starting with '01.' and P.CODIGOPRODUTO not like '%.'
    and not exists (select 1 from GRADEPRODUTO G where G.FK_PRODUTOS = P.PK);
)kvsql";

void CarregaDadosDemonstracao(const std::string& Caminho) {
  if (!std::filesystem::exists(Caminho)) throw EAdministraBanco("O arquivo " + Caminho + " não foi encontrado.");
  const TLoginBanco Login = LoginPadraoBanco();
  TKvDataBase Banco;
  Banco.SetDatabaseName(Caminho);
  Banco.SetParams({"User_Name=" + Login.Usuario, "Password=" + Login.Senha});
  TKvTransaction Transacao;
  Transacao.SetDefaultDatabase(&Banco);
  Transacao.StartTransaction();
  for (const std::string& Comando : DivideScript(ScriptDemonstracao)) {
    TKvQuery Q;
    Q.SetDatabase(&Banco);
    Q.SetTransaction(&Transacao);
    Q.SetSQLText(Comando);
    Q.ExecutaSQL();
  }
  Transacao.Commit();
}
