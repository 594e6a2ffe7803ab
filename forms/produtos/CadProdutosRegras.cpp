#include "forms/produtos/CadProdutosRegras.h"

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditChar.h"
#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibStatusBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/KvModelagemDinamica.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/CadFormacaoPrecoProduto.h"
#include "forms/produtos/CadProdutos.h"
#include "forms/produtos/CodigoProdutoTela.h"
#include "forms/produtos/ConHistoricoCustoProducao.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/produtos/CodigoProduto.h"
#include "regras/produtos/PadroesProduto.h"

namespace RegrasCadProdutos {

TCadProdutos& Produtos(TTelaGenerica& Tela) { return dynamic_cast<TCadProdutos&>(Tela); }

bool Editando(TTelaGenerica& Tela) {
  const TDataSetState Estado = Tela.DataSet().State();
  return Estado == TDataSetState::dsEdit || Estado == TDataSetState::dsInsert;
}

bool Editando(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
}

TField& Campo(TTelaGenerica& Tela, const char* Nome) { return Tela.DataSet().FieldByName(Nome); }

TKvCustomButtonDetalhe& BotaoDetalhe(TTelaGenerica& Tela, const char* Nome) {
  return dynamic_cast<TKvCustomButtonDetalhe&>(*Tela.FindComponent(Nome));
}

namespace {

constexpr uint16_t VK_F3 = Teclas::VK_F1 + 2;

// What every product screen keeps.
TTelaProduto& Produto(TTelaGenerica& Tela) { return dynamic_cast<TTelaProduto&>(Tela); }

void Habilita(TTelaGenerica& Tela, const std::string& Nome, bool Habilitado) {
  if (TWinControl* Controle = Tela.ControleDoCampo(Nome)) Controle->SetEnabled(Habilitado);
}

std::string Codigo(TTelaGenerica& Tela) { return Utf8::Apara(Campo(Tela, "CodigoProduto").AsString()); }

TMascaraCodigoProduto Mascara(const TTelaProduto& T) { return {T.Mascara, T.NiveisMascara, T.TamanhoVariavel}; }

bool CodigoFamilia(const std::string& Codigo) { return !Codigo.empty() && Codigo.back() == '.'; }

// The focus stays on the code, the value refused.
void Recusa(TTelaGenerica& Tela) { Tela.MantemFoco(); }

// The fields the family and service layouts keep editable.
bool SempreEditavel(const std::string& Nome) {
  for (const char* C : {"DescricaoAlternativa", "CodigoBarra", "Referencia"})
    if (Utf8::IguaisSemCaixa(Nome, C)) return true;
  return false;
}

// The three units are required except for a service.
void ExigeUnidades(TTelaGenerica& Tela, bool Exige) {
  for (const char* C : {"FK_UnidadeCompra", "FK_UnidadeEstoque", "FK_UnidadeSaida"})
    if (auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo(C)))
      Lookup->Kovra()->SetObrigatorio(Exige);
}

// A package unit other than the stock unit.
bool EmbalagemPropria(TTelaGenerica& Tela) {
  const int Embalagem = Campo(Tela, "FK_UnidadeEmbalagem").AsInteger();
  return Embalagem != 0 && Embalagem != Campo(Tela, "FK_UnidadeEstoque").AsInteger();
}

// The package quantity, barcode and barcode type follow the package unit;
// the type is then required.
void HabilitaEmbalagem(TTelaGenerica& Tela) {
  const bool Habilitado = EmbalagemPropria(Tela);
  for (const char* C : {"QtdeEmbalagem", "CodigoBarraEmbalagem", "Fk_TipoCodigoBarrasEmbalagem"})
    Habilita(Tela, C, Habilitado);
  if (auto* Tipo = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo("Fk_TipoCodigoBarrasEmbalagem")))
    Tipo->Kovra()->SetObrigatorio(Habilitado);
}

// The product, family or service layout of the pages' fields.
void AplicaLayout(TTelaGenerica& Tela) {
  const bool Servico = Campo(Tela, "FK_TipoProduto").AsInteger() == TipoProdutoServico;
  const bool Familia = CodigoFamilia(Codigo(Tela));
  const bool Edita = Editando(Tela);
  ExigeUnidades(Tela, !Servico);
  for (const DefinicaoPagina& P : Tela.Definicao().Paginas)
    for (const DefinicaoCampo& C : P.Campos)
      Habilita(Tela, C.Campo, (!Familia && !Servico) || SempreEditavel(C.Campo));
  if (!Familia && !Servico) {
    Habilita(Tela, "CodigoServico", !Edita);
    Habilita(Tela, "TributadoInss", !Edita);
    if (Edita) Campo(Tela, "TributadoInss").SetAsString("N");
    HabilitaEmbalagem(Tela);
    return;
  }
  if (Servico) {
    for (const char* C : {"TributadoInss", "CodigoServico", "FK_TipoProduto", "FK_UnidadeCompra", "FK_UnidadeEstoque",
                          "FK_UnidadeSaida"})
      Habilita(Tela, C, true);
    Habilita(Tela, "FabricacaoPropria", false);
    // A service code (not a family) keeps the characteristics.
    Habilita(Tela, "UsaModelagemDinamica", !Familia);
    if (!Familia) HabilitaEmbalagem(Tela);
    return;
  }
  if (Edita) Campo(Tela, "TributadoInss").SetAsString("N");
  Habilita(Tela, "FabricacaoPropria", true);
}

}  // namespace

void AtribuiParametros(TTelaGenerica& Tela) {
  TParams& P = Tela.DataSet().Params;
  const TKvAmbiente& A = KvAmbiente();
  P.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(A.PkEmpresa());
  P.ParamByName("FK_GRUPOEMPRESAS").Value = TValor::Inteiro32(A.PkGrupoEmpresas);
  P.ParamByName("iFK_TabelaPrecoVenda1").Value =
      TValor::Inteiro32(CampoConfiguracaoLoja("FK_TabelaPrecoVenda1").AsInteger());
}

std::vector<std::pair<std::string, TValor>> PadroesDaEmpresa() {
  auto Empresa = ConsultaTela("Sistema.RegimeEmpresa");
  Empresa->Params.ParamByName("PKEMPRESA").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Empresa->Abre();
  const TConfigNovoProduto Config{
      .TipoEmpresa = Empresa->FieldByName("TIPOEMPRESA").AsString(),
      .SimplesNacional = Empresa->FieldByName("SIMPLESNACIONAL").AsString(),
      .AliquotaPis = CampoConfiguracaoLoja("AliquotaPis").Value(),
      .AliquotaCofins = CampoConfiguracaoLoja("AliquotaCofins").Value(),
      .AliquotaIcmsPadrao = CampoConfiguracaoLoja("AliquotaIcmsPadrao").Value(),
      .UnidadeMedidaDefault = CampoConfiguracaoLoja("FK_UnidadeMedidaDefault").AsInteger(),
      .TipoCodigoBarras = CampoConfiguracaoLoja("FK_TipoCodigoBarras").AsInteger()};
  return PadroesNovoProduto(Config, Date());
}

void AplicaPadroes(TTelaGenerica& Tela) {
  for (const auto& [Nome, Valor] : PadroesDaEmpresa()) Campo(Tela, Nome.c_str()).SetValue(Valor);
}

void AplicaConfiguracoes(TTelaGenerica& Tela) {
  TTelaProduto& T = Produto(Tela);
  if (auto* Referencia = dynamic_cast<TKvDbEditChar*>(Tela.ControleDoCampo("Referencia")))
    Referencia->Kovra()->SetObrigatorio(CampoConfiguracaoLoja("ObrigatorioCodAlternativoProd").AsString() == "S");
  TWinControl* Codigo = Tela.ControleDoCampo("CodigoProduto");
  const bool Automatico = T.NiveisMascara == 1 && T.TamanhoVariavel;
  if (auto* Edit = dynamic_cast<TKvDbEditChar*>(Codigo)) Edit->Kovra()->SetObrigatorio(Automatico);
  Codigo->SetHint(DicaCodigoProduto(Mascara(T)));
  // Sales orders by grid type: the product only lists its grid types.
  const bool SoTipos = CampoConfiguracaoLoja("LancaItensPedidoVendaPorGrade").AsString() == "S";
  for (const char* Nome : {"GbAtributosPossiveis", "BtnGeraGrade", "BtnSelecaoAtributos"})
    if (auto* C = dynamic_cast<TControl*>(Tela.FindComponent(Nome))) C->SetVisible(!SoTipos);
}

void HabilitaPaginasProduto(TTelaGenerica& Tela) {
  if (!Tela.DataSet().Active()) return;
  AplicaLayout(Tela);
  if (Editando(Tela)) Produtos(Tela).HabilitaCaracteristicas(false);
}

void BuscaProximoCodigo(TTelaGenerica& Tela) {
  TTelaProduto& T = Produto(Tela);
  TField& F = Campo(Tela, "CodigoProduto");
  const TDataSetState Estado = Tela.DataSet().State();
  const bool Mudou = ValorParaTexto(F.OldValue()) != F.AsString();
  if (Estado != TDataSetState::dsInsert && !(Estado == TDataSetState::dsEdit && Mudou)) return;
  const std::string Proximo =
      ProximoCodigoDaFamilia(Mascara(T), T.cdsProximoCodigoProduto, Codigo(Tela));
  if (!Proximo.empty()) F.SetAsString(Proximo);
}

bool ConfereCodigo(TTelaGenerica& Tela) {
  TTelaProduto& T = Produto(Tela);
  bool Aceito = ValidaCodigoProduto(Campo(Tela, "CodigoProduto").AsString(), T.TamanhoVariavel);
  if (Aceito) {
    BuscaProximoCodigo(Tela);
    const std::string Texto = Codigo(Tela);
    if (!Texto.empty() && CodigoProdutoExiste(Texto, Tela.DataSet().Pk())) {
      Mensagem("Código já existe", 1);
      Aceito = false;
    } else {
      Aceito = T.NiveisMascara <= 1 || ValidaNivelAnteriorProduto(T.cdsPaiProdutoCodigo, Texto);
    }
  }
  if (!Aceito) Recusa(Tela);
  return Aceito;
}

void SaiDoCodigo(TTelaGenerica& Tela) {
  if (!Editando(Tela) || !ConfereCodigo(Tela)) return;
  HabilitaPaginasProduto(Tela);
  AtualizaGradesDoProduto(Tela, "CodigoProduto");
  MontaCodigoBarrasDoCodigo(Tela);
}

void TeclaNoCodigo(TTelaGenerica& Tela, uint16_t& Key, uint8_t Shift) {
  TTelaProduto& T = Produto(Tela);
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
  EscolheFamiliaProduto(&Tela, Campo(Tela, "CodigoProduto"),
                        dynamic_cast<TKvCustomEditChar*>(Tela.ControleDoCampo("CodigoProduto")));
}

namespace {
// The description in one line of 60 characters.
std::string Reduzida(std::string Descricao) {
  for (const char* Quebra : {"\r\n", "\n", "\r"})
    for (size_t P = Descricao.find(Quebra); P != std::string::npos; P = Descricao.find(Quebra, P + 1))
      Descricao.replace(P, std::string(Quebra).size(), " ");
  return Utf8::Copia(Descricao, 0, 60);
}
}  // namespace

void AtualizaGradesDoProduto(TTelaGenerica& Tela, const char* Nome) {
  TTelaProduto& T = Produto(Tela);
  const auto Anterior = T.ValoresItens.find(Nome);
  if (!Editando(Tela) || Anterior == T.ValoresItens.end()) return;
  const std::string Antigo = Anterior->second, Novo = Campo(Tela, Nome).AsString();
  if (Antigo == Novo) return;
  Anterior->second = Novo;
  TKvClientDataSet& Itens = T.cdsGradeProduto;
  if (!Itens.Active()) return;
  // A barcode with a check digit: compared and rebuilt without it, the
  // digit computed again.
  const int TipoBarras = Campo(Tela, "FK_TipoCodigoBarras").AsInteger();
  const bool ComDigito = std::string(Nome) == "CodigoBarra" && TipoBarras != 1;
  if (ComDigito && (Antigo.empty() || Antigo == "0")) return;
  const std::string Prefixo = ComDigito ? Antigo.substr(0, Antigo.size() - 1) : Antigo;
  const std::string Ordem = Itens.IndexFieldNames();
  Itens.SetIndexFieldNames({});
  for (Itens.First(); !Itens.Eof(); Itens.Next()) {
    const std::string Valor = Itens.FieldByName(Nome).AsString();
    if (Valor.rfind(Prefixo, 0) != 0 || (ComDigito && Valor.size() <= Prefixo.size())) continue;
    Itens.Edit();
    if (ComDigito) {
      const std::string Meio = Valor.substr(Prefixo.size(), Valor.size() - Prefixo.size() - 1);
      const bool Limpo = Novo.empty() || Novo == "0";
      Itens.FieldByName(Nome).SetAsString(
          Limpo ? std::string() : CompletaCodigoBarras(TipoBarras, Novo.substr(0, Novo.size() - 1) + Meio));
    } else {
      Itens.FieldByName(Nome).SetAsString(Novo + Valor.substr(Antigo.size()));
    }
    Itens.Post();
  }
  Itens.SetIndexFieldNames(Ordem);
}

void AplicaAtivo(TTelaGenerica& Tela) {
  auto* Marca = dynamic_cast<TCustomCheckBox*>(Tela.ControleDoCampo("Ativo"));
  if (!Marca || Tela.DataSet().State() != TDataSetState::dsEdit) return;
  const std::string Ativo = Marca->Checked() ? "S" : "N";
  Campo(Tela, "Ativo").SetAsString(Ativo);
  TKvClientDataSet& Itens = Produto(Tela).cdsGradeProduto;
  if (Itens.IsEmpty() || CampoConfiguracaoLoja("GradeProduto").AsString() == "S") return;
  Itens.First();
  Itens.Edit();
  Itens.FieldByName("Ativo").SetAsString(Ativo);
  Itens.Post();
}

void SaiDaDescricaoReduzida(TTelaGenerica& Tela) { AtualizaGradesDoProduto(Tela, "DescricaoAlternativa"); }

void SaiDaDescricao(TTelaGenerica& Tela) {
  if (!Editando(Tela)) return;
  AtualizaGradesDoProduto(Tela, "Descricao");
  const std::string Nova = Reduzida(Campo(Tela, "Descricao").AsString());
  TField& Campo = Tela.DataSet().FieldByName("DescricaoAlternativa");
  const std::string Atual = Utf8::Apara(Campo.AsString());
  // The reduced description follows while the user has not written one of its own.
  if (Atual.empty() || Atual == Utf8::Apara(Reduzida(Produto(Tela).DescricaoEntrada)) || Atual == Utf8::Apara(Nova))
    Campo.SetAsString(Nova);
}

void ConfereReferencia(TTelaGenerica& Tela) {
  if (!Editando(Tela)) return;
  TTelaProduto& T = Produto(Tela);
  const std::string Referencia = Campo(Tela, "Referencia").AsString();
  if (Utf8::Apara(Referencia).empty()) return AtualizaGradesDoProduto(Tela, "Referencia");
  if (Referencia != T.ReferenciaEntrada) T.ReferenciaAceita = false;
  T.ReferenciaEntrada = Referencia;
  if (T.ReferenciaAceita) return AtualizaGradesDoProduto(Tela, "Referencia");
  auto Q = ConsultaTela("Produtos.OutroProdutoPorReferencia");
  const TKvAmbiente& A = KvAmbiente();
  Q->Params.ParamByName("REFERENCIA").Value = TValor::Texto(Referencia);
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Tela.DataSet().Pk());
  Q->Params.ParamByName("EMPRESA").Value = TValor::Inteiro32(A.PkEmpresa());
  Q->Params.ParamByName("GRUPO").Value = TValor::Inteiro32(A.PkGrupoEmpresas);
  Q->Abre();
  if (Q->IsEmpty()) return AtualizaGradesDoProduto(Tela, "Referencia");
  const std::string Texto = "Referência já informada para outro produto. \r" +
                            Q->FieldByName("CODIGOPRODUTO").AsString() + " - " +
                            Q->FieldByName("DESCRICAO").AsString() + "\rAceita esta Referência ?";
  if (Mensagem(Texto, 3, bmNao) != mrYes) return Recusa(Tela);
  T.ReferenciaAceita = true;
  AtualizaGradesDoProduto(Tela, "Referencia");
}

namespace {
// A refusal in the status bar, the focus kept.
void RecusaNaBarra(TTelaGenerica& Tela, const char* Texto) {
  MostraMensagemStatus(Texto, Tela.ControleDoCampo("CodigoProduto"));
  Recusa(Tela);
}
}  // namespace

void ConferePesos(TTelaGenerica& Tela) {
  if (Editando(Tela) && Campo(Tela, "PesoLiquidoKg").AsFloat() > Campo(Tela, "PesoBrutoKg").AsFloat())
    RecusaNaBarra(Tela, "Peso unitário não pode ser maior que peso bruto");
}

void SaiDaUnidadeCompra(TTelaGenerica& Tela) {
  if (!Editando(Tela)) return;
  const TValor Compra = Campo(Tela, "FK_UnidadeCompra").Value();
  for (const char* C : {"FK_UnidadeEstoque", "FK_UnidadeSaida"})
    if (Campo(Tela, C).AsInteger() == 0) Campo(Tela, C).SetValue(Compra);
}

void SaiDaUnidadeEmbalagem(TTelaGenerica& Tela) {
  if (Tela.DataSet().State() != TDataSetState::dsEdit) return;
  if (!EmbalagemPropria(Tela))
    for (const char* C : {"QtdeEmbalagem", "CodigoBarraEmbalagem"}) Campo(Tela, C).SetAsInteger(0);
  HabilitaEmbalagem(Tela);
}

void ConfereEstoqueMinimo(TTelaGenerica& Tela) {
  if (!Editando(Tela)) return;
  const double Maximo = Campo(Tela, "MaximoEstoque").AsFloat();
  if (Maximo != 0 && Campo(Tela, "MinimoEstoque").AsFloat() >= Maximo)
    RecusaNaBarra(Tela, "Quantidade mínima não pode ser maior que quantidade máxima");
}

void ConferePercentualDesmembro(TTelaGenerica& Tela) {
  if (Editando(Tela) && Campo(Tela, "PercentualDesmembro").AsFloat() >= 100)
    RecusaNaBarra(Tela, "Parcelamento inválido, percentual deve ser inferior a 100%");
}

namespace {

void InterrompeGravacao(TTelaGenerica& Tela) {
  dynamic_cast<TBtnGrava&>(*Tela.Barra().BotaoGrava()).InterrompeProcesso();
}

void MostraPagina(TTelaGenerica& Tela, const char* Nome) {
  auto* Paginas = dynamic_cast<TPageControl*>(Tela.FindComponent("PageControl"));
  auto* Pagina = dynamic_cast<TTabSheet*>(Tela.FindComponent(Nome));
  if (Paginas && Pagina) Paginas->SetActivePage(Pagina);
}

bool TemGrupoTotalizador(TKvClientDataSet& Grupos) {
  for (Grupos.First(); !Grupos.Eof(); Grupos.Next())
    if (Grupos.FieldByName("TOTALIZADOR").AsString() == "S") return true;
  return false;
}

// The item's barcode from the product's: for a type other than 1 its check
// digit computed again, for type 1 "000" appended when the company uses grids.
std::string CodigoBarraItem(TTelaGenerica& Tela, bool UsaGrade) {
  const std::string Barra = Campo(Tela, "CodigoBarra").AsString();
  if (Barra.empty() || Barra == "0") return {};
  auto Tipo = ConsultaTela("Produtos.TipoCodigoBarras");
  Tipo->Params.ParamByName("PK").Value = TValor::Inteiro32(Campo(Tela, "FK_TipoCodigoBarras").AsInteger());
  Tipo->Abre();
  const int Codigo = Tipo->IsEmpty() ? 1 : Tipo->FieldByName("CODIGO").AsInteger();
  if (Codigo == 1) return UsaGrade ? Barra + "000" : Barra;
  return CompletaCodigoBarras(Codigo, Barra.substr(0, Barra.size() - 1));
}

void CopiaProduto(TTelaGenerica& Tela, TKvClientDataSet& Item, bool UsaGrade) {
  Item.FieldByName("CodigoProduto").SetAsString(Campo(Tela, "CodigoProduto").AsString());
  const std::string Barra = CodigoBarraItem(Tela, UsaGrade);
  if (Barra.empty()) Item.FieldByName("CodigoBarra").Clear();
  else Item.FieldByName("CodigoBarra").SetAsString(Barra);
  for (const char* C : {"Descricao", "DescricaoAlternativa", "Referencia"})
    Item.FieldByName(C).SetAsString(Campo(Tela, C).AsString());
}

}  // namespace

void GravaGradeUnica(TTelaGenerica& Tela) {
  TTelaProduto& T = Produto(Tela);
  if (Utf8::Apara(Campo(Tela, "CodigoProduto").AsString()).empty()) BuscaProximoCodigo(Tela);
  const bool UsaGrade = CampoConfiguracaoLoja("GradeProduto").AsString() == "S";
  TKvClientDataSet& Itens = T.cdsGradeProduto;
  if (Itens.IsEmpty()) {
    Itens.Append();
    Itens.FieldByName("Pk").SetAsInteger(LeGenerator("G_GRADEPRODUTO"));
    Itens.FieldByName("FK_Produtos").SetAsInteger(Tela.DataSet().Pk());
  } else if (!UsaGrade) {
    Itens.First();
    Itens.Edit();
  } else {
    return;
  }
  CopiaProduto(Tela, Itens, UsaGrade);
  Itens.Post();
}

void AntesDeGravar(TTelaGenerica& Tela) {
  TCadProdutos& T = Produtos(Tela);
  const bool Produto = !CodigoFamilia(Codigo(Tela));
  if (Produto && CampoConfiguracaoLoja("RequerTotalizadorGrupoProdutos").AsString() == "S" &&
      !TemGrupoTotalizador(T.cdsGrupoPorProduto)) {
    Mensagem("Nenhum Grupo de Produtos para totalização foi informado.", 1);
    MostraPagina(Tela, "TabGrupos");
    return InterrompeGravacao(Tela);
  }
  if (Produto && Campo(Tela, "FK_TipoProduto").AsInteger() != TipoProdutoServico &&
      CampoConfiguracaoLoja("ForncedorProdutoObrigatorio").AsString() == "S" && T.cdsFornecedorProduto.IsEmpty()) {
    Mensagem("Não existe fornecedor para o produto", 1);
    MostraPagina(Tela, "TabFornecedores");
    return InterrompeGravacao(Tela);
  }
  T.KvMDProdutos->GravaValores();
  if (Produto) GravaGradeUnica(Tela);
}

void Etiquetas(TTelaGenerica& Tela) {
  if (Tela.DataSet().Pk() != 0 && !CodigoFamilia(Codigo(Tela)))
    AbreRotinaNomeada("AbreSelImpEtiquetaProdutos", &Tela, Tela.DataSet().Pk());
}

void MovimentoEstoque(TTelaGenerica& Tela) {
  AbreRotinaNomeada("AbreSelConMovtoEstoque", &Tela, Tela.DataSet().Pk());
}

void CustoProducao(TTelaGenerica& Tela) { AbreConHistoricoCustoProducao(&Tela, Tela.DataSet().Pk()); }

void FormacaoPreco(TTelaGenerica& Tela) { AbreCadFormacaoPrecoProduto(&Tela, Tela.DataSet().Pk()); }

void DuplicaProduto(TTelaGenerica& Tela) {
  TTelaProduto& T = Produto(Tela);
  TKvToolBar& Barra = Tela.Barra();
  Barra.AtualizaRegistroAtual();
  const int Nova = AbreRotinaNomeada("AbreDuplicaProduto", &Tela,
                                     {Tela.DataSet().Pk(), T.Mascara, T.TamanhoVariavel ? 1 : 0});
  if (Nova == 0) return;
  Barra.VaiParaRegistro(Nova, true);
  if (!Tela.DataSet().IsEmpty()) Barra.BotaoAltera()->Click();
}

void CriaPeloXML(TTelaGenerica& Tela) {
  AbreRotinaNomeada("AbreImportaProdutosPeloXML", &Tela, std::vector<TValorRotina>{});
}

void RevisitaPrecos(TTelaGenerica& Tela) {
  TKvClientDataSet& Precos = Produtos(Tela).cdsPrecoVenda;
  for (Precos.First(); !Precos.Eof(); Precos.Next()) {
    TField& Valor = Precos.FieldByName("Valor");
    const TValor Antes = Valor.OldValue();
    const bool Novo = Precos.UpdateStatus() == TUpdateStatus::usInserted;
    if (!Novo && ValorParaTexto(Antes) == Valor.AsString()) {
      if (Precos.UpdateStatus() != TUpdateStatus::usModified) continue;
      Precos.Edit();
      Precos.FieldByName("TipoAtualizacao").SetValue(Precos.FieldByName("TipoAtualizacao").OldValue());
      Precos.FieldByName("DataAtualizacao").SetValue(Precos.FieldByName("DataAtualizacao").OldValue());
      Precos.Post();
      continue;
    }
    Precos.Edit();
    Precos.FieldByName("TipoAtualizacao").SetAsString("M");
    Precos.FieldByName("DataAtualizacao").SetAsDateTime(Date());
    Precos.Post();
  }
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
                             {Chave, RetornaGrade ? 1 : 0});
  auto Tela = std::make_unique<TCadProdutos>(Dono);
  if (!Tela->Abre(Chave)) return 0;
  Tela->Prepara(RetornaGrade);
  ExibeModal(*Tela);
  const int Produto = Tela->Barra().PkRetorno;
  if (Produto == 0 || !RetornaGrade) return Produto;
  return ChaveItemGrade(*Tela);
}
