#include "forms/cadastros/CadParametrosCodigosCadastrosRegras.h"

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/cadastros/NumeracaoCadastros.h"

namespace RegrasParametrosCodigos {

void AtribuiEmpresaEGrupo(TTelaGenerica& Tela) {
  const TKvAmbiente& A = KvAmbiente();
  Tela.DataSet().Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(A.PkEmpresa());
  Tela.DataSet().Params.ParamByName("FK_GRUPOEMPRESAS").Value = TValor::Inteiro32(A.PkGrupoEmpresas);
}

void AplicaSequencial(TTelaGenerica& Tela) {
  auto* Sequencial = dynamic_cast<TCustomCheckBox*>(Tela.ControleDoCampo("Sequencial"));
  TWinControl* Inicio = Tela.ControleDoCampo("UltimoNumero");
  if (!Sequencial || !Inicio) return;
  Inicio->SetEnabled(Sequencial->Checked());
  TKvClientDataSet& D = Tela.DataSet();
  const bool Editando = D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
  if (!Editando) return;
  // The box's state goes to its field now, before the start it rules.
  D.FieldByName("Sequencial").SetAsString(Sequencial->Checked() ? "S" : "N");
  if (!Sequencial->Checked()) D.FieldByName("UltimoNumero").SetAsInteger(0);
}

void AntesDeGravar(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  auto& Grava = dynamic_cast<TBtnGrava&>(*Tela.Barra().BotaoGrava());
  const int Tipo = D.FieldByName("FK_TipoCadastro").AsInteger();
  const TKvAmbiente& A = KvAmbiente();
  auto Outro = ConsultaTela("Cadastros.OutrasNumeracoesDoTipo");
  Outro->Params.ParamByName("TIPO").Value = TValor::Inteiro32(Tipo);
  Outro->Params.ParamByName("PK").Value = TValor::Inteiro32(D.FieldByName("Pk").AsInteger());
  Outro->Params.ParamByName("EMPRESA").Value = TValor::Inteiro32(A.PkEmpresa());
  Outro->Params.ParamByName("GRUPO").Value = TValor::Inteiro32(A.PkGrupoEmpresas);
  Outro->Abre();
  if (Outro->FieldByName("QUANTOS").AsInteger() > 0) {
    Mensagem("Código já existe", 1);
    Grava.InterrompeProcesso();
    return;
  }
  auto TipoCadastro = ConsultaTela("Cadastros.TipoCadastro");
  TipoCadastro->Params.ParamByName("TIPO").Value = TValor::Inteiro32(Tipo);
  TipoCadastro->Abre();
  const TEscopoNumeracao Escopo =
      EscopoParametroNumeracao(TipoCadastro->FieldByName("UtilizaEmpresa").AsString() == "S",
                               TipoCadastro->FieldByName("UtilizaGrupoEmpresa").AsString() == "S", A.PkEmpresa(),
                               A.PkGrupoEmpresas);
  D.FieldByName("Descricao").SetAsString(TipoCadastro->FieldByName("Descricao").AsString());
  const auto Chave = [&](const char* Campo, int Valor) {
    if (Valor)
      D.FieldByName(Campo).SetAsInteger(Valor);
    else
      D.FieldByName(Campo).Clear();
  };
  Chave("FK_Empresas", Escopo.Empresa);
  Chave("FK_GrupoEmpresas", Escopo.Grupo);
}

}  // namespace RegrasParametrosCodigos
