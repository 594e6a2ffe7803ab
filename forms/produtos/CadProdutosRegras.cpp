#include "forms/produtos/CadProdutosRegras.h"

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/CadProdutos.h"
#include "forms/produtos/NiveisProdutos.h"
#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

namespace {

// The product type of services.
constexpr int TipoProdutoServico = 10;
constexpr uint16_t VK_F3 = Teclas::VK_F1 + 2;

TCadProdutos& Produtos(TTelaGenerica& Tela) { return dynamic_cast<TCadProdutos&>(Tela); }

bool Editando(TTelaGenerica& Tela) {
  const TDataSetState Estado = Tela.DataSet().State();
  return Estado == TDataSetState::dsEdit || Estado == TDataSetState::dsInsert;
}

TField& Campo(TTelaGenerica& Tela, const char* Nome) { return Tela.DataSet().FieldByName(Nome); }

void Habilita(TTelaGenerica& Tela, const std::string& Nome, bool Habilitado) {
  if (TWinControl* Controle = Tela.ControleDoCampo(Nome)) Controle->SetEnabled(Habilitado);
}

std::string Codigo(TTelaGenerica& Tela) { return Utf8::Apara(Campo(Tela, "CodigoProduto").AsString()); }

bool CodigoFamilia(const std::string& Codigo) { return !Codigo.empty() && Codigo.back() == '.'; }

// The focus stays on the code, the value refused.
void Recusa(TTelaGenerica& Tela) { Tela.MantemFoco(); }

// Another product of the company or of its group with the code.
bool CodigoExiste(TTelaGenerica& Tela, const std::string& Texto) {
  auto Q = DataSetAdHoc(
      "select first 1 P.PK from PRODUTOS P\n"
      "where trim(P.CODIGOPRODUTO) = :CODIGO and P.PK <> :PK\n"
      "  and (P.FK_EMPRESAS = :EMPRESA or P.FK_GRUPOEMPRESAS = :GRUPO)");
  const TKvAmbiente& A = KvAmbiente();
  Q->Params.ParamByName("CODIGO").Value = TValor::Texto(Texto);
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Tela.DataSet().Pk());
  Q->Params.ParamByName("EMPRESA").Value = TValor::Inteiro32(A.PkEmpresa());
  Q->Params.ParamByName("GRUPO").Value = TValor::Inteiro32(A.PkGrupoEmpresas);
  Q->Abre();
  return !Q->IsEmpty();
}

// The fields the family and service layouts keep editable.
bool SempreEditavel(const std::string& Nome) {
  for (const char* C : {"DescricaoAlternativa", "CodigoBarra", "Referencia"})
    if (Utf8::IguaisSemCaixa(Nome, C)) return true;
  return false;
}

}  // namespace

namespace RegrasCadProdutos {

void AtribuiParametros(TTelaGenerica& Tela) {
  TParams& P = Tela.DataSet().Params;
  const TKvAmbiente& A = KvAmbiente();
  P.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(A.PkEmpresa());
  P.ParamByName("FK_GRUPOEMPRESAS").Value = TValor::Inteiro32(A.PkGrupoEmpresas);
  P.ParamByName("iFK_TabelaPrecoVenda1").Value =
      TValor::Inteiro32(CampoConfiguracaoLoja("FK_TabelaPrecoVenda1").AsInteger());
}

void AplicaConfiguracoes(TTelaGenerica& Tela) {
  TCadProdutos& T = Produtos(Tela);
  if (auto* Referencia = dynamic_cast<TKvDbEditChar*>(Tela.ControleDoCampo("Referencia")))
    Referencia->Kovra()->SetObrigatorio(CampoConfiguracaoLoja("ObrigatorioCodAlternativoProd").AsString() == "S");
  TWinControl* Codigo = Tela.ControleDoCampo("CodigoProduto");
  const bool Automatico = T.NiveisMascara == 1 && T.TamanhoVariavel;
  if (auto* Edit = dynamic_cast<TKvDbEditChar*>(Codigo)) Edit->Kovra()->SetObrigatorio(Automatico);
  Codigo->SetHint(std::string("Código do Produto") +
                  (Automatico ? " - ou Tecle F3 para que o sistema crie um número automaticamente." : ""));
}

void HabilitaPaginasProduto(TTelaGenerica& Tela) {
  if (!Tela.DataSet().Active()) return;
  const bool Servico = Campo(Tela, "FK_TipoProduto").AsInteger() == TipoProdutoServico;
  const bool Familia = CodigoFamilia(Codigo(Tela));
  const bool Edita = Editando(Tela);
  for (const DefinicaoPagina& P : Tela.Definicao().Paginas)
    for (const DefinicaoCampo& C : P.Campos) Habilita(Tela, C.Campo, !Familia && !Servico || SempreEditavel(C.Campo));
  if (!Familia && !Servico) {
    Habilita(Tela, "CodigoServico", !Edita);
    Habilita(Tela, "TributadoInss", !Edita);
    if (Edita) Campo(Tela, "TributadoInss").SetAsString("N");
    return;
  }
  if (Servico) {
    for (const char* C : {"TributadoInss", "CodigoServico", "FK_TipoProduto"}) Habilita(Tela, C, true);
    Habilita(Tela, "FabricacaoPropria", false);
    // A service code (not a family) keeps the characteristics.
    Habilita(Tela, "UsaModelagemDinamica", !Familia);
    return;
  }
  if (Edita) Campo(Tela, "TributadoInss").SetAsString("N");
  Habilita(Tela, "FabricacaoPropria", true);
}

void BuscaProximoCodigo(TTelaGenerica& Tela) {
  TCadProdutos& T = Produtos(Tela);
  TField& F = Campo(Tela, "CodigoProduto");
  const TDataSetState Estado = Tela.DataSet().State();
  const bool Mudou = ValorParaTexto(F.OldValue()) != F.AsString();
  if (Estado != TDataSetState::dsInsert && !(Estado == TDataSetState::dsEdit && Mudou)) return;
  const std::string Digitado = Codigo(Tela);
  if (T.NiveisMascara == 0 || Digitado.size() >= T.Mascara.size()) return;
  if (!CodigoFamilia(Digitado)) {
    if (T.TamanhoVariavel) return;
    const size_t Ponto = Digitado.rfind('.'), Branco = Digitado.rfind(' ');
    const long UltimoPonto = Ponto == std::string::npos ? -1 : static_cast<long>(Ponto);
    const long UltimoBranco = Branco == std::string::npos ? -1 : static_cast<long>(Branco);
    if (T.NiveisMascara > 1 && UltimoPonto >= UltimoBranco) return;
  }
  TKvClientDataSet& Proximo = T.cdsProximoCodigoProduto;
  Proximo.Close();
  Proximo.Params.ParamByName("cCodigoNivelProduto").Value = TValor::Texto(Digitado);
  Proximo.Abre();
  if (!Proximo.IsEmpty() && !Proximo.FieldByName("CRESULT").IsNull())
    F.SetAsString(Proximo.FieldByName("CRESULT").AsString());
}

void SaiDoCodigo(TTelaGenerica& Tela) {
  if (!Editando(Tela)) return;
  TCadProdutos& T = Produtos(Tela);
  if (!ValidaCodigoProduto(Campo(Tela, "CodigoProduto").AsString(), T.TamanhoVariavel)) return Recusa(Tela);
  BuscaProximoCodigo(Tela);
  const std::string Texto = Codigo(Tela);
  if (!Texto.empty() && CodigoExiste(Tela, Texto)) {
    Mensagem("Código já existe", 1);
    return Recusa(Tela);
  }
  if (T.NiveisMascara > 1 && !ValidaNivelAnteriorProduto(T.cdsPaiProdutoCodigo, Texto)) return Recusa(Tela);
  HabilitaPaginasProduto(Tela);
}

void TeclaNoCodigo(TTelaGenerica& Tela, uint16_t& Key, uint8_t Shift) {
  TCadProdutos& T = Produtos(Tela);
  if (Key == Teclas::VK_DOWN && (Shift & (ssCtrl | ssAlt))) {
    Key = 0;
    if (T.BtnListaNiveis->Enabled()) T.BtnListaNiveis->Click();
    return;
  }
  if (Key != VK_F3 || T.NiveisMascara != 1 || !T.TamanhoVariavel || !Editando(Tela)) return;
  Key = 0;
  Campo(Tela, "CodigoProduto").SetAsString(NovoCodigoProdutoAutomatico());
  if (TWinControl* Descricao = Tela.ControleDoCampo("Descricao")) Tela.FocusControl(Descricao);
}

void ListaNiveis(TTelaGenerica& Tela) {
  TField& F = Campo(Tela, "CodigoProduto");
  const std::string Nivel = AbreNiveisProdutos(&Tela, F.AsString());
  if (Nivel.empty()) return;
  F.SetAsString(Nivel);
  auto* Edit = dynamic_cast<TKvCustomEditChar*>(Tela.ControleDoCampo("CodigoProduto"));
  if (!Edit) return;
  const size_t Branco = Edit->Text().find(' ');
  if (Branco == std::string::npos) Edit->SelectAll();
  else Edit->SetSelStart(static_cast<int>(Branco));
}

}  // namespace RegrasCadProdutos

namespace {

// The grid item the product's packet holds first: the current one while the
// screen shows no item of its own.
int ChaveItemGrade(TTelaGenerica& Tela) {
  TKvClientDataSet Itens;
  Itens.SetDataSetField(&Tela.DataSet().FieldByName("QGradeProduto"));
  Itens.First();
  return Itens.IsEmpty() ? 0 : Itens.FieldByName("Pk").AsInteger();
}

}  // namespace

int AbreCadProdutos(TComponent* Dono, int Chave, bool RetornaGrade) {
  const std::string Tipo = CampoConfiguracaoLoja("TipoTelaProduto").AsString();
  if (Tipo == "R" || Tipo == "E")
    return AbreRotinaNomeada(Tipo == "R" ? "AbreCadProdutosReduzido" : "AbreCadProdutosECF", Dono,
                             std::vector<int>{Chave, RetornaGrade ? 1 : 0});
  auto Tela = std::make_unique<TCadProdutos>(Dono);
  if (!Tela->Abre(Chave)) return 0;
  Tela->Prepara(RetornaGrade);
  ExibeModal(*Tela);
  const int Produto = Tela->Barra().PkRetorno;
  if (Produto == 0 || !RetornaGrade) return Produto;
  return ChaveItemGrade(*Tela);
}
