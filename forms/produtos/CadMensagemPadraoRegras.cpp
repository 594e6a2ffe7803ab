#include "forms/produtos/CadMensagemPadraoRegras.h"

#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"
#include "regras/produtos/ModelosMensagem.h"

namespace RegrasMensagemPadrao {

namespace {

bool Editando(TTelaGenerica& Tela) {
  const TDataSetState Estado = Tela.DataSet().State();
  return Estado == TDataSetState::dsEdit || Estado == TDataSetState::dsInsert;
}

void Habilita(TTelaGenerica& Tela, const char* Campo, bool Habilitado) {
  if (TWinControl* Controle = Tela.ControleDoCampo(Campo)) Controle->SetEnabled(Habilitado);
}

TMensagemDigitada Digitada(TKvClientDataSet& D) {
  return {.DescricaoReduzida = D.FieldByName("DescricaoReduzida").AsString(),
          .Descricao = D.FieldByName("Descricao").AsString(),
          .TipoMensagem = D.FieldByName("FK_TipoMensagem").AsInteger(),
          .Referencia = D.FieldByName("Referencia").AsString(),
          .PermiteEditar = D.FieldByName("PermiteEditar").AsString()};
}

void Poe(TField& Campo, const std::string& Valor) {
  if (Campo.AsString() == Valor) return;
  if (Valor.empty())
    Campo.Clear();
  else
    Campo.SetAsString(Valor);
}

void Grava(TKvClientDataSet& D, const TMensagemDigitada& M) {
  Poe(D.FieldByName("DescricaoReduzida"), M.DescricaoReduzida);
  Poe(D.FieldByName("Descricao"), M.Descricao);
  if (D.FieldByName("FK_TipoMensagem").AsInteger() != M.TipoMensagem)
    D.FieldByName("FK_TipoMensagem").SetAsInteger(M.TipoMensagem);
  Poe(D.FieldByName("Referencia"), M.Referencia);
  Poe(D.FieldByName("PermiteEditar"), M.PermiteEditar);
}

}  // namespace

void Ordena(TTelaGenerica& Tela) {
  if (Tela.DataSet().IndexFieldNames().empty()) Tela.DataSet().SetIndexFieldNames("CodigoMensagem");
}

void AplicaTipo(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!D.Active()) return;
  const int Tipo = D.FieldByName("FK_TipoMensagem").AsInteger();
  const bool Edicao = Editando(Tela);
  Habilita(Tela, "PermiteEditar", Edicao && PermiteEditarHabilitado(Tipo));
  Habilita(Tela, "Referencia", Edicao && ReferenciaHabilitada(Tipo));
  if (!Edicao) return;
  TMensagemDigitada M = Digitada(D);
  AplicaTipoMensagem(M);
  Grava(D, M);
}

void AplicaModelo(TTelaGenerica& Tela, const TModeloMensagem& Modelo) {
  if (!Editando(Tela)) return;
  TMensagemDigitada M = Digitada(Tela.DataSet());
  AplicaModeloMensagem(M, Modelo);
  Grava(Tela.DataSet(), M);
  AplicaTipo(Tela);
}

}  // namespace RegrasMensagemPadrao
