#include "server/modules/balcao/DireitoMovimentoCaixa.h"

DefinicaoDireitoPorLinha DireitoPorTipoMovimentoCaixa() {
  return {.Autorizante = "dspAutorizanteTipoMovimento",
          .ColunaTipo = "FK_TIPOMOVIMENTO",
          .ColunaUsuario = "FK_USUARIOLIBERACAO",
          .SqlDireito = "select O.PK from OperadorPorTipoMovimento O\n"
                        "where O.FK_USUARIOS = :USUARIO and O.FK_TIPOMOVIMENTO = :TIPO"};
}

DefinicaoQuery QAutorizanteTipoMovimento() {
  return {.Nome = "QAutorizanteTipoMovimento",
          .Sql = "select U.PK as iPkUsuario,\n"
                 "  cast(iif(exists(select 1 from OperadorPorTipoMovimento O\n"
                 "    where O.FK_USUARIOS = U.PK and O.FK_TIPOMOVIMENTO = :FK_TIPOMOVIMENTO), 'S', 'N')\n"
                 "    as varchar(1)) as cDireito\n"
                 "from Usuarios U\n"
                 "where upper(trim(U.NOME)) = upper(trim(cast(:cNomeUsuario as varchar(100))))\n"
                 "  and cast(:cSenha as varchar(100)) = ''"};
}

DefinicaoProvedor ProvedorAutorizanteTipoMovimento() {
  return {.Nome = "dspAutorizanteTipoMovimento",
          .DataSet = "QAutorizanteTipoMovimento",
          .Papel = TPapelProvedor::Autorizante,
          .SomenteLeitura = true};
}
