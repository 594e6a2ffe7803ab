/*
 * Checks the environment record: its starting values, how it chooses between company and group,
 * and what it writes to the settings file. Each test has a fresh record and no file at the start.
 * The file is opened anew to read it back, so the checks see what was really written.
 */
#include "Lib/core/KvAmbiente.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "Lib/core/ArquivoIniCliente.h"
#include "platform/data/Params.h"
#include "platform/os/IniFile.h"

namespace {

// The environment record with a settings file of its own, removed at the end.
class Ambiente : public ::testing::Test {
protected:
  Ambiente() {
    // The name is set before the path is asked for, so that the removal hits the test's own file.
    A.ArquivoIni = "AmbienteTeste.ini";
    std::remove(A.CaminhoArquivoIni().c_str());
  }
  ~Ambiente() override { std::remove(A.CaminhoArquivoIni().c_str()); }
  TKvAmbiente A;
};

TEST_F(Ambiente, ValoresIniciais) {
  EXPECT_TRUE(A.SupervisorGeral);
  EXPECT_EQ(A.PkEmpresa(), 0);
  EXPECT_EQ(A.TipoPeriodo, 1);
  EXPECT_TRUE(A.MostraPeriodo);
  EXPECT_NE(A.AnoPeriodo, 0);
  EXPECT_FALSE(A.Finalizando());
}

TEST_F(Ambiente, ParametroDaEmpresaOuDoGrupo) {
  A.SelecionaEmpresa(12);
  for (int Grupo : {0, 4}) {
    SCOPED_TRACE(Grupo);
    A.PkGrupoEmpresas = Grupo;
    TParams P;
    P.CreateParam(TFieldType::ftInteger, "FK_Empresas");
    P.CreateParam(TFieldType::ftInteger, "FK_GrupoEmpresas");
    A.AtribuiParamEmpresa(P, "FK_Empresas", "FK_GrupoEmpresas");
    // Exactly one of the two parameters gets a value: the company's 12 without a group, otherwise
    // the group's 4. The other is null.
    EXPECT_EQ(P[0].Value, Grupo == 0 ? TValor::Inteiro32(12) : TValor());
    EXPECT_EQ(P[1].Value, Grupo == 0 ? TValor() : TValor::Inteiro32(4));
  }
  // Group 4 is still set from the loop, yet the prefix is made from company 12.
  EXPECT_EQ(A.NomeFiltroEmpresa("FiltroPedidoVenda"), "E12_FiltroPedidoVenda");
}

TEST_F(Ambiente, SelecionarAMesmaEmpresaNaoGrava) {
  A.SelecionaEmpresa(5);
  EXPECT_EQ(TIniFile(A.CaminhoArquivoIni()).ReadString("Client", "EmpresaSelecionada", ""), "5");
  // A mark written behind the record's back: a second write of company 5 would replace it.
  TIniFile(A.CaminhoArquivoIni()).WriteString("Client", "EmpresaSelecionada", "outra");
  A.SelecionaEmpresa(5);
  EXPECT_EQ(TIniFile(A.CaminhoArquivoIni()).ReadString("Client", "EmpresaSelecionada", ""), "outra");
}

TEST_F(Ambiente, PreferenciasGravadasNoArquivo) {
  A.AtribuiEnvioEmailOutLook(true);
  A.AtribuiExtensaoRelatorio("PDF");
  const TIniFile Ini(A.CaminhoArquivoIni());
  EXPECT_EQ(Ini.ReadString("Client", "EnvioEmailOutLook", ""), "S");
  EXPECT_EQ(Ini.ReadString("Client", "ExtensaoRelatorio", ""), "PDF");
  bool Terminou = false;
  // Set before FinalizaSistema, which calls it; here it just records the call.
  A.TerminaAplicacao = [&] { Terminou = true; };
  A.FinalizaSistema();
  EXPECT_TRUE(A.Finalizando());
  EXPECT_TRUE(Terminou);
}

}  // namespace
