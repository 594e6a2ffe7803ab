#include "forms/cadastros/TelaEtiquetas.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "Lib/controls/CLibCustomDbComboBox1.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "forms/cadastros/CadConfiguracaoEtiquetasRegras.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/data/PedidoLayout.h"
#include "platform/funcoes/LibFuncoesSql.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"

namespace {

bool EditandoEtiqueta(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
}

bool VazioEtiqueta(const TField& F) { return Utf8::Apara(F.AsString()).empty(); }

int Inteiro(const TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? 0 : static_cast<int>(F.AsFloat());
}

// The number settings of a field as a new field has them.
void ZeraNumero(TClientDataSet& D) {
  for (const char* Campo : {"POSICAOINICIAL", "POSICAOFINAL", "INTEIROS", "DECIMAIS"})
    D.FieldByName(Campo).SetAsInteger(0);
  D.FieldByName("SEPARADORMILHAR").SetAsString("S");
  D.FieldByName("ZEROSAESQUERDA").SetAsString("N");
  D.FieldByName("ANO4DIGITOS").SetAsString("N");
}

// "Caracter", "Numérico" or "Data" by the column's kind; blank for others.
std::string TipoInterno(TFieldType Tipo) {
  switch (Tipo) {
    case TFieldType::ftString:
    case TFieldType::ftMemo:
    case TFieldType::ftBlob:
    case TFieldType::ftDateTime:
    case TFieldType::ftTime: return "Caracter";
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD: return "Numérico";
    case TFieldType::ftDate: return "Data";
    default: return "";
  }
}

}  // namespace

TTelaEtiquetas::TTelaEtiquetas(TComponent* Dono, const DefinicaoTela& Definicao) : TTelaGenerica(Dono, Definicao) {
  cdsTesteSql.ProviderName = "dspDadosLayout";
  TDetalhe& D = *Detalhe("Campos");
  auto& Campos = dynamic_cast<TWinControl&>(*FindComponent("PnlCampos"));
  TWinControl& Campo = *D.Controles.at("CAMPO");
  TWinControl& Texto = *D.Controles.at("TEXTOFIXO");
  TWinControl& Expressao = *D.Controles.at("EXPRESSAO");

  // "Tipo Interno" beside the column's name.
  LbTipoInterno = CriaEm<TLabel>(*this, Campos, "LbTipoInterno");
  LbTipoInterno->SetCaption("Tipo Interno");
  LbTipoInterno->SetLeft(Campo.Left() + Campo.Width() + 12);
  LbTipoInterno->SetTop(Campo.Top() + 3);
  EDTipoInterno = CriaEm<TEdit>(*this, Campos, "EDTipoInterno");
  EDTipoInterno->SetReadOnly(true);
  EDTipoInterno->SetTabStop(false);
  EDTipoInterno->SetBounds(LbTipoInterno->Left() + LbTipoInterno->Width() + 4, Campo.Top(), 80, Campo.Height());
  if (const int Falta = EDTipoInterno->Left() + EDTipoInterno->Width() + 8 - Campos.Width(); Falta > 0) {
    for (TControl* C : {static_cast<TControl*>(&Campos), static_cast<TControl*>(D.Grid),
                        static_cast<TControl*>(D.Grupo)})
      C->SetWidth(C->Width() + Falta);
    SetClientWidth(std::max(ClientWidth(), D.Grupo->Left() + D.Grupo->Width() + 8));
  }

  // The three rows become pages in one place, under the choice of the kind.
  std::vector<TControl*> Paginas[] = {LinhaDe(Campo), LinhaDe(Texto), LinhaDe(Expressao)};
  const int T1 = TopoDe(Paginas[tcCampo]), T2 = TopoDe(Paginas[tcTextoFixo]), T3 = TopoDe(Paginas[tcExpressao]);
  int T4 = Campos.Height();
  for (const TControl* C : Campos.Controls())
    if (C->Top() >= Expressao.Top() + Expressao.Height()) T4 = std::min(T4, C->Top());
  for (TControl* C : Paginas[tcCampo]) C->SetTop(C->Top() + T2 - T1);
  for (TControl* C : Paginas[tcExpressao]) C->SetTop(C->Top() - (T3 - T2));
  FSeletor = std::make_unique<TSeletorTipoCampo>(
      *this, Campos, "Tipo Campo",
      std::vector<TSeletorTipoCampo::TBotao>{
          {"RBCampo", "Campo"}, {"RBTextoFixo", "Texto Fixo"}, {"RBExpressao", "Expressão"}});
  PnTipoCampo = FSeletor->Painel;
  RBCampo = FSeletor->Botoes[tcCampo];
  RBTextoFixo = FSeletor->Botoes[tcTextoFixo];
  RBExpressao = FSeletor->Botoes[tcExpressao];
  int Esquerda = Campo.Left();
  for (const TControl* C : Paginas[tcCampo]) Esquerda = std::min(Esquerda, C->Left());
  PnTipoCampo->SetBounds(Esquerda, T1, PnTipoCampo->Width(), T2 - T1);
  for (int P = tcCampo; P <= tcExpressao; ++P) FSeletor->Paginas[P] = Paginas[P];
  FSeletor->AoEscolher = [this](int Tipo) { MudaTipoCampo(static_cast<TTipoCampoEtiqueta>(Tipo)); };
  DeslocaCampos(*this, D, T4, -(T4 - T3));

  const auto Segue = [this](TDataSource& Fonte, const char* Nome, std::function<void()> Muda) {
    auto& Ligacao = FLigacoes.emplace_back(std::make_unique<TFieldDataLink>());
    Ligacao->SetDataSource(&Fonte);
    Ligacao->SetFieldName(Nome);
    Ligacao->OnDataChange = std::move(Muda);
  };
  Segue(D.Fonte, "TEXTOFIXO", [this] { MostraCampoAtual(); });
  Segue(D.Fonte, "CAMPO", [this] { MostraTipoInterno(); });
  Segue(FonteDados(), "FK_TIPOETIQUETA", [this] { CarregaNomes(); });
  const auto Consulta = Barra().OnAfterModoConsulta;
  Barra().OnAfterModoConsulta = [this, Consulta](TComponent* Sender) {
    if (Consulta) Consulta(Sender);
    cdsTesteSql.Close();
  };
  const auto Edicao = D.Barra->OnAfterModoEdicao;
  D.Barra->OnAfterModoEdicao = [this, Edicao](TComponent* Sender) {
    if (Edicao) Edicao(Sender);
    PnTipoCampo->SetEnabled(true);
  };
  const auto ConsultaItens = D.Barra->OnAfterModoConsulta;
  D.Barra->OnAfterModoConsulta = [this, ConsultaItens](TComponent* Sender) {
    if (ConsultaItens) ConsultaItens(Sender);
    PnTipoCampo->SetEnabled(false);
    MostraCampoAtual();
  };
  MostraTipoCampo(tcCampo);
}

TTelaEtiquetas::~TTelaEtiquetas() {
  for (auto& L : FLigacoes) L->SetDataSource(nullptr);
}

void TTelaEtiquetas::MostraTipoCampo(TTipoCampoEtiqueta Tipo) {
  FSeletor->Mostra(Tipo);
  MostraTipoInterno();
}

void TTelaEtiquetas::MostraCampoAtual() {
  TClientDataSet& D = Detalhe("Campos")->DataSet;
  if (!D.Active() || !D.FindField("TEXTOFIXO")) return;
  if (D.State() == TDataSetState::dsEdit) return;
  const bool Nenhum = VazioEtiqueta(D.FieldByName("TEXTOFIXO")) && VazioEtiqueta(D.FieldByName("CAMPO")) &&
                      VazioEtiqueta(D.FieldByName("EXPRESSAO"));
  if (D.State() == TDataSetState::dsInsert) {
    if (Nenhum) MostraTipoCampo(tcCampo);
    return;
  }
  if (D.IsEmpty()) return MostraTipoCampo(tcCampo);
  MostraTipoCampo(!VazioEtiqueta(D.FieldByName("TEXTOFIXO")) ? tcTextoFixo
                  : !VazioEtiqueta(D.FieldByName("CAMPO"))   ? tcCampo
                                                     : tcExpressao);
}

void TTelaEtiquetas::MudaTipoCampo(TTipoCampoEtiqueta Novo) {
  TClientDataSet& D = Detalhe("Campos")->DataSet;
  const TTipoCampoEtiqueta Atual = TipoCampo();
  if (Novo == Atual || !EditandoEtiqueta(D)) return MostraTipoCampo(Atual);
  const auto Pergunta = [](const char* Texto) { return Mensagem(Texto, 3, bmNao) == mrYes; };
  switch (Atual) {
    case tcTextoFixo:
      if (!VazioEtiqueta(D.FieldByName("TEXTOFIXO")) && !Pergunta("Confirma eliminacao de Texto Fixo ?"))
        return MostraTipoCampo(Atual);
      D.FieldByName("TEXTOFIXO").Clear();
      break;
    case tcCampo:
    case tcExpressao: {
      const char* Valor = Atual == tcCampo ? "CAMPO" : "EXPRESSAO";
      const bool Silencioso = VazioEtiqueta(D.FieldByName(Valor)) && Inteiro(D, "POSICAOINICIAL") == 0 &&
                              Inteiro(D, "POSICAOFINAL") == 0 && Inteiro(D, "INTEIROS") == 0 &&
                              Inteiro(D, "DECIMAIS") == 0;
      if (!Silencioso && !Pergunta(Atual == tcCampo ? "Confirma eliminacao de Dados do Campo ?"
                                                         : "Confirma eliminacao de Dados da Expressão Interpretada ?"))
        return MostraTipoCampo(Atual);
      D.FieldByName(Valor).Clear();
      ZeraNumero(D);
      break;
    }
  }
  MostraTipoCampo(Novo);
}

void TTelaEtiquetas::MostraTipoInterno() {
  TClientDataSet& D = Detalhe("Campos")->DataSet;
  const TField* Campo = D.Active() ? D.FindField("CAMPO") : nullptr;
  const std::string Nome = Campo && !D.IsEmpty() ? Utf8::Maiusculas(Utf8::Apara(Campo->AsString())) : "";
  std::string Tipo;
  if (TipoCampo() == tcCampo && !Nome.empty()) {
    if (!cdsTesteSql.Active()) {
      const TField& TipoEtiqueta = DataSet().FieldByName("FK_TIPOETIQUETA");
      const TValor Sql = TipoEtiqueta.IsNull() ? TValor()
                                               : ValorCampoPorPk("TIPOETIQUETA", "TEXTOSQL", TipoEtiqueta.AsInteger());
      if (!Sql.EhNulo() && !Utf8::Apara(Sql.ComoTexto()).empty()) {
        cdsTesteSql.RemoteServer = KvAmbiente().RemoteServer;
        // The server runs the type's select itself, each of its parameters -1.
        cdsTesteSql.CommandText = CodificaPedidoLayout({TTipoLayout::TipoEtiqueta, TipoEtiqueta.AsInteger(), {}});
        cdsTesteSql.Params = TParams();
        for (const std::string& P : ParametrosDoSql(Sql.ComoTexto()))
          if (!cdsTesteSql.Params.FindParam(P))
            cdsTesteSql.Params.CreateParam(TFieldType::ftInteger, P).Value = TValor::Inteiro32(-1);
        try {
          cdsTesteSql.Abre();
        } catch (const std::exception& E) {
          cdsTesteSql.Close();
          Mensagem(E.what(), 1);
        }
      }
    }
    if (const TField* Coluna = cdsTesteSql.Active() ? cdsTesteSql.FindField(Nome) : nullptr)
      Tipo = TipoInterno(Coluna->DataType());
  }
  EDTipoInterno->SetText(Tipo);
}

void TTelaEtiquetas::CarregaNomes() {
  const TField* Tipo = DataSet().Active() ? DataSet().FindField("FK_TIPOETIQUETA") : nullptr;
  const int Chave = Tipo && !Tipo->IsNull() ? Tipo->AsInteger() : 0;
  if (Chave == FTipoEtiquetaCarregado) return;
  FTipoEtiquetaCarregado = Chave;
  cdsTesteSql.Close();
  std::vector<std::string> Nomes = Chave ? RegrasConfiguracaoEtiquetas::NomesDoTipo(Chave) : std::vector<std::string>{};
  std::sort(Nomes.begin(), Nomes.end());
  dynamic_cast<TKvDbComboBox&>(*Detalhe("Campos")->Controles.at("CAMPO")).AtribuiItems(Nomes);
  MostraTipoInterno();
}

TTelaGenerica* CriaCadConfiguracaoEtiquetas(TComponent* Dono) {
  extern const DefinicaoTela CadConfiguracaoEtiquetas;
  return new TTelaEtiquetas(Dono, CadConfiguracaoEtiquetas);
}

TTelaGenerica* CriaLibCadConfigEtiquetasCodBarras(TComponent* Dono) {
  extern const DefinicaoTela LibCadConfigEtiquetasCodBarras;
  return new TTelaEtiquetas(Dono, LibCadConfigEtiquetasCodBarras);
}
