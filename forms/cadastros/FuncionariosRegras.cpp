#include "forms/cadastros/FuncionariosRegras.h"

#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesDocumentos.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/forms/SelAreaEmpresa.h"
#include "Lib/printing/KvImagens.h"
#include "forms/cadastros/SelTransfereFuncionario.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

extern const DefinicaoTela CadFuncionarios;

namespace RegrasFuncionarios {

namespace {

std::string FCepNaEntrada;

// The CODIGO of the static table's row whose key the field holds; 0 when none.
int CodigoDoTipo(const TField& Campo, const std::string& Tabela) {
  if (Campo.IsNull()) return 0;
  const TValor Codigo = ValorCampoPorPk(Tabela, "CODIGO", Campo.AsInteger());
  return Codigo.EhInteiro() ? static_cast<int>(Codigo.ComoInteiro()) : 0;
}

bool Editando(const TKvClientDataSet& D) { return D.State() != TDataSetState::dsBrowse; }

void Habilita(TTelaGenerica::TDetalhe& D, const std::string& Campo, bool Habilitado) {
  if (TWinControl* C = D.Controles.at(Utf8::Maiusculas(Campo))) C->SetEnabled(Habilitado);
}

}  // namespace

void FotoVazia(TTelaGenerica& Tela) {
  TField& Foto = Tela.DataSet().FieldByName("FOTO");
  if (Foto.IsNull() || Foto.AsString().empty()) Foto.SetAsString(" ");
}

int AbreCadFuncionarios(TComponent* Dono, const std::vector<int>& Valores) {
  auto Tela = std::make_unique<TTelaGenerica>(Dono, CadFuncionarios);
  if (!Tela->Abre(Valores.empty() ? 0 : Valores.front())) return 0;
  const bool Cpf = Valores.size() > 1 && Valores[1] != 0;
  TWinControl* Edit = Tela->ControleDoCampo("CPF");
  TKvToolBar& Barra = Tela->Barra();
  // The toolbar enables the controls on each change of mode.
  const auto Trava = [Edit, Cpf] {
    Edit->SetEnabled(Cpf);
    for (TControl* C : Edit->Parent()->Controls())
      if (auto* Rotulo = dynamic_cast<TLabel*>(C); Rotulo && Rotulo->FocusControl() == Edit) Rotulo->SetEnabled(Cpf);
  };
  Barra.OnAfterModoEdicao = [Anterior = Barra.OnAfterModoEdicao, Trava](TComponent* Sender) {
    if (Anterior) Anterior(Sender);
    Trava();
  };
  Trava();
  Tela->ShowModal();
  return Tela->Barra().PkRetorno;
}

void GuardaCep(TTelaGenerica& Tela) { FCepNaEntrada = Tela.DataSet().FieldByName("CEP").AsString(); }

void ConfereCep(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!Editando(D)) return;
  const std::string Cep = D.FieldByName("CEP").AsString();
  if (Cep == FCepNaEntrada) return;
  std::string Digitos;
  for (char C : Cep)
    if (C != '-') Digitos += C;
  if (Utf8::Apara(Digitos).empty()) return;
  if (Digitos.find(' ') != std::string::npos || Digitos.size() < 8) {
    Mensagem("CEP incompleto.", 1);
    return Tela.MantemFoco();
  }
  PreencheEnderecoCep(Cep, D, "ENDERECO", "BAIRRO", "CIDADE", "", Tela.ControleDoCampo("UF"));
  FCepNaEntrada = Cep;
}

void ConferePis(TTelaGenerica& Tela) {
  const std::string Pis = Tela.DataSet().FieldByName("PIS").AsString();
  std::string Limpo;
  for (char C : Pis)
    if (std::string(",./-() ").find(C) == std::string::npos) Limpo += C;
  if (Limpo.empty() || ValidaPis(Pis)) return;
  Mensagem("Pis inválido.", 1);
  Tela.MantemFoco();
}

void ConfereDemissao(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  const TField& Demissao = D.FieldByName("DATADEMISSAO");
  const TField& Admissao = D.FieldByName("DATAADMISSAO");
  if (Demissao.IsNull() || Admissao.IsNull() || Demissao.AsDateTime() >= Admissao.AsDateTime()) return;
  Mensagem("A Data de Demissão não pode ser menor que a Data de Admissão", 1);
  Tela.MantemFoco();
}

void TipoAfastamento(TTelaGenerica& Tela) {
  TTelaGenerica::TDetalhe& A = *Tela.Detalhe("Afastamentos");
  const bool Abono = CodigoDoTipo(A.DataSet.FieldByName("FK_TIPOAFASTAMENTO"), "TIPOAFASTAMENTO") == 1;
  if (Editando(A.DataSet) && !Abono) A.DataSet.FieldByName("DIASABONO").SetAsInteger(0);
  Habilita(A, "DIASABONO", Abono);
}

void TipoOcorrencia(TTelaGenerica& Tela) {
  TTelaGenerica::TDetalhe& O = *Tela.Detalhe("Ocorrencias");
  const int Tipo = CodigoDoTipo(O.DataSet.FieldByName("FK_TIPOOCORRENCIAFUNCIONARIO"), "TIPOOCORRENCIAFUNCIONARIO");
  const bool Horas = Tipo == 1 || Tipo == 2;
  const bool Dias = Tipo == 3 || Tipo == 4;
  if (Editando(O.DataSet)) {
    if (!Horas) O.DataSet.FieldByName("QUANTIDADEHORAS").Clear();
    if (!Dias) O.DataSet.FieldByName("QUANTIDADEDIAS").SetAsInteger(0);
  }
  Habilita(O, "QUANTIDADEHORAS", Horas);
  Habilita(O, "QUANTIDADEDIAS", Dias);
}

void LigaPesquisaArea(TTelaGenerica& Tela) {
  auto& Area = dynamic_cast<TKvDbLookupComboBox&>(*Tela.ControleDoCampo("FK_AREAS"));
  Area.OnClickBtnConsulta = [&Tela](TComponent*, int& Chave) {
    Chave = AbreSelAreaEmpresa(&Tela, Tela.DataSet().FieldByName("FK_AREAS").AsInteger());
  };
}

void TransfereFuncionario(TTelaGenerica& Tela) {
  if (Tela.Barra().Modo() != 0) return;
  const int Novo = AbreSelTransfereFuncionario(&Tela);
  if (Novo == 0) return;
  Tela.Barra().AbreDataSet(4, Novo, false);
  if (Tela.DataSet().IsEmpty() || Tela.DataSet().FieldByName("PK").AsInteger() != Novo) {
    Mensagem("Erro ao carregar funcionário", 1);
    return;
  }
  Tela.Barra().BotaoAltera()->Click();
}

void CarregaFoto(TTelaGenerica& Tela) {
  if (!Editando(Tela.DataSet())) return;
  TOpenDialog Dialogo(&Tela);
  Dialogo.Title = "Carrega Imagem";
  Dialogo.Filter =
      "Imagens (*.jpg;*.jpeg;*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG (*.jpg)|*.jpg;*jpeg|Bitmap (*.bmp)|*.bmp";
  if (!Dialogo.Execute()) return;
  const std::unique_ptr<TBitmap> Bitmap = CarregaBitmapArquivo(Dialogo.FileName);
  TField& Foto = Tela.DataSet().FieldByName("FOTO");
  if (Bitmap)
    Foto.SetAsString(ArquivoBmp(*Bitmap));
  else
    Foto.Clear();
}

}  // namespace RegrasFuncionarios
