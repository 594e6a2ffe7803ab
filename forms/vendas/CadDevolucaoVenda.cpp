#include "forms/vendas/CadDevolucaoVenda.h"

#include <memory>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/vendas/SelEmissaoDocumentoVenda.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"

namespace {

constexpr const char* ItensDevolucao = "cdsItensDevolucao";

bool DevolucaoEmEdicao(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
}

TCadDevolucaoVenda& DevolucaoDaTela(TTelaGenerica& Tela) { return dynamic_cast<TCadDevolucaoVenda&>(Tela); }

TClientDataSet& ItensDaDevolucao(TTelaGenerica& Tela) { return *Tela.DataSetPorNome(ItensDevolucao); }

Currency ValorDevolucao(const TClientDataSet& D, const char* Nome) { return D.FieldByName(Nome).AsCurrency(); }

}  // namespace

TCadDevolucaoVenda::TCadDevolucaoVenda(TComponent* Dono, const DefinicaoTela& Definicao)
    : TTelaGenerica(Dono, Definicao) {
  ShCProcedures.ChildName = "DMProcedures";
  if (TDMClient* Cliente = DMClient()) ShCProcedures.ParentConnection = &Cliente->SCGeralLoja;
  cdsDadosProduto.RemoteServer = &ShCProcedures;
  cdsDadosProduto.ProviderName = "dspDadosProdutoLcto";
  cdsPrecoVendaProduto.RemoteServer = &ShCProcedures;
  cdsPrecoVendaProduto.ProviderName = "dspPrecoVendaProduto";
  // Computed from the items, never typed: a typed credit would back no goods.
  for (const char* Campo : {"Data", "ValorTotal", "Saldo", "NomeUsuario"})
    if (auto* E = dynamic_cast<TCustomEdit*>(ControleDoCampo(Campo))) {
      E->SetReadOnly(true);
      E->SetTabStop(false);
    }
  TDetalhe& D = *Detalhe("ItensDevolucao");
  if (auto* E = dynamic_cast<TCustomEdit*>(D.Controles.at("VALORTOTAL"))) {
    E->SetReadOnly(true);
    E->SetTabStop(false);
  }
  AjustaDescricaoLookupProduto(dynamic_cast<TKvCustomDbLookupComboBox1&>(*D.Controles.at("FK_GRADEPRODUTO")), "S",
                               "GRADEPRODUTO");
  // Several returns in a row.
  Barra().SetInclusaoEmLote(true);
  if (auto* Imprimir = Barra().BotaoImprime()) Imprimir->OnClick = [this](TComponent*) { Imprime(); };
}

void TCadDevolucaoVenda::SugereUnidade() {
  TClientDataSet& I = ItensDaDevolucao(*this);
  cdsDadosProduto.Close();
  cdsDadosProduto.FetchParams();
  cdsDadosProduto.Params.ParamByName("PkGradeProduto").Value = I.FieldByName("FK_GradeProduto").Value();
  cdsDadosProduto.Abre();
  if (I.FieldByName("FK_UnidadeMedida").IsNull() && !cdsDadosProduto.IsEmpty())
    I.FieldByName("FK_UnidadeMedida").SetValue(cdsDadosProduto.FieldByName("FK_UnidadeSaida").Value());
  cdsDadosProduto.Close();
}

void TCadDevolucaoVenda::SugerePreco() {
  TClientDataSet& I = ItensDaDevolucao(*this);
  if (I.FieldByName("FK_GradeProduto").AsInteger() == 0 || ValorDevolucao(I, "ValorUnitario") != Currency()) return;
  TKvClientDataSet& P = cdsPrecoVendaProduto;
  P.Close();
  P.FetchParams();
  P.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  P.Params.ParamByName("FK_GRADEPRODUTO").Value = I.FieldByName("FK_GradeProduto").Value();
  P.Params.ParamByName("FK_TABELAPRECOVENDA").Value = TValor::Inteiro32(LeTabelaPreco());
  P.Params.ParamByName("FK_CLIENTES").Value = TValor::Inteiro32(DataSet().FieldByName("FK_Entidades").AsInteger());
  P.Params.ParamByName("DDATABASE").Value = TValor::Data(DataSet().FieldByName("Data").AsDateTime());
  P.Abre();
  if (!P.IsEmpty() && P.FieldByName("PrecoProduto").AsFloat() != 0)
    I.FieldByName("ValorUnitario").SetValue(P.FieldByName("PrecoProduto").Value());
  P.Close();
}

void TCadDevolucaoVenda::CalculaValorItem() {
  TClientDataSet& I = ItensDaDevolucao(*this);
  if (!DevolucaoEmEdicao(I)) return;
  I.FieldByName("ValorTotal")
      .SetAsFloat(Arredonda(2, static_cast<long double>(I.FieldByName("Quantidade").AsFloat()) *
                                   I.FieldByName("ValorUnitario").AsFloat()));
}

void TCadDevolucaoVenda::CalculaTotais() {
  if (!DevolucaoEmEdicao(DataSet())) return;
  TClientDataSet Linhas;
  ItensDaDevolucao(*this).CopiaDadosPara(Linhas, true);
  Currency Total;
  for (Linhas.First(); !Linhas.Eof(); Linhas.Next()) Total += ValorDevolucao(Linhas, "ValorTotal");
  DataSet().FieldByName("ValorTotal").SetAsCurrency(Total);
  DataSet().FieldByName("Saldo").SetAsCurrency(Total > Utilizado ? Total - Utilizado : Currency());
}

void TCadDevolucaoVenda::Imprime() {
  if (DataSet().IsEmpty()) return;
  Barra().AtualizaRegistroAtual();
  AbreSelEmissaoComprovanteDevolucao(this, DataSet().Pk(), "", false);
}

namespace {

void NovaDevolucao(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  const TKvAmbiente& A = KvAmbiente();
  D.FieldByName("FK_Empresas").SetAsInteger(A.PkEmpresa());
  D.FieldByName("FK_Usuarios").SetAsInteger(A.iPkUsuario);
  D.FieldByName("NomeUsuario").SetAsString(A.NomeUsuario);
  D.FieldByName("Cancelado").SetAsString("N");
  D.FieldByName("Data").SetAsDateTime(Date());
  const int Cliente = CampoConfiguracaoLoja("FK_ClienteDefaultVenda").AsInteger();
  if (Cliente != 0) D.FieldByName("FK_Entidades").SetAsInteger(Cliente);
  DevolucaoDaTela(Tela).Utilizado = Currency();
}

void FocoNaIdentificacaoDevolucao(TTelaGenerica& Tela) {
  if (Tela.DataSet().FieldByName("FK_Entidades").AsInteger() == 0) return;
  if (TWinControl* C = Tela.ControleDoCampo("Identificacao"); C && C->CanFocus()) Tela.FocusControl(C);
}

void NovoItemDevolucao(TTelaGenerica& Tela) {
  TClientDataSet& I = ItensDaDevolucao(Tela);
  I.FieldByName("Quantidade").SetAsFloat(1);
  I.FieldByName("Defeito").SetAsString("N");
}

void RecusaItemDevolucaoSemCliente(TTelaGenerica& Tela) {
  if (Tela.DataSet().FieldByName("FK_Entidades").AsInteger() != 0) return;
  Mensagem("Cliente não definido.", 1);
  dynamic_cast<TKvCustomButtonDetalhe&>(*Tela.FindComponent("BtnInclueItensDevolucao")).InterrompeProcesso();
}

void ProdutoDevolvido(TTelaGenerica& Tela) {
  TClientDataSet& I = ItensDaDevolucao(Tela);
  if (!DevolucaoEmEdicao(I) || I.FieldByName("FK_GradeProduto").IsNull()) return;
  const int Grade = I.FieldByName("FK_GradeProduto").AsInteger();
  I.FieldByName("CodigoProduto").SetValue(ValorCampoPorPk("GRADEPRODUTO", "CODIGOPRODUTO", Grade));
  I.FieldByName("DescricaoProduto").SetValue(ValorCampoPorPk("GRADEPRODUTO", "DESCRICAO", Grade));
  TCadDevolucaoVenda& T = DevolucaoDaTela(Tela);
  T.SugereUnidade();
  T.SugerePreco();
  T.CalculaValorItem();
}

// The item's unit is typed only with EditaUnidadeItem "S".
void TravaUnidadeDevolvida(TTelaGenerica& Tela) {
  Tela.Detalhe("ItensDevolucao")
      ->Controles.at("FK_UNIDADEMEDIDA")
      ->SetEnabled(CampoConfiguracaoLoja("EditaUnidadeItem").AsString() == "S");
}

void UnidadeDevolvida(TTelaGenerica& Tela) {
  TClientDataSet& I = ItensDaDevolucao(Tela);
  if (!DevolucaoEmEdicao(I) || I.FieldByName("FK_UnidadeMedida").IsNull()) return;
  I.FieldByName("CodigoUnidade")
      .SetValue(ValorCampoPorPk("UNIDADEMEDIDA", "CODIGOUNIDADE", I.FieldByName("FK_UnidadeMedida").AsInteger()));
}

void RecusaDevolucaoSemItens(TTelaGenerica& Tela) {
  auto& Grava = dynamic_cast<TBtnGrava&>(*Tela.Barra().BotaoGrava());
  if (Grava.ProcessoInterrompido()) return;
  if (ItensDaDevolucao(Tela).IsEmpty()) {
    Mensagem("Não existem itens Devolvidos.", 1);
    return Grava.InterrompeProcesso();
  }
  if (ValorDevolucao(Tela.DataSet(), "ValorTotal") < DevolucaoDaTela(Tela).Utilizado) {
    Mensagem("O total da devolução não pode ficar abaixo da parte do crédito já utilizada.", 1);
    Grava.InterrompeProcesso();
  }
}

void DevolveDevolucaoGravada(TTelaGenerica& Tela) {
  TCadDevolucaoVenda& T = DevolucaoDaTela(Tela);
  if (T.RetornaAoGravar) T.Barra().PkRetorno = T.DataSet().Pk();
}

void RecusaAlteracaoCredito(TTelaGenerica& Tela) {
  const TKvClientDataSet& D = Tela.DataSet();
  if (D.IsEmpty() || ValorDevolucao(D, "Saldo") != Currency()) return;
  Mensagem("Este Crédito já foi totalmente utilizado.", 2);
  static_cast<TCustomButton&>(*Tela.Barra().BotaoAltera()).InterrompeProcesso();
}

void RecusaExclusaoCredito(TTelaGenerica& Tela) {
  const TKvClientDataSet& D = Tela.DataSet();
  if (D.IsEmpty() || ValorDevolucao(D, "Saldo") == ValorDevolucao(D, "ValorTotal")) return;
  Mensagem("Este Crédito já foi utilizado.", 2);
  static_cast<TCustomButton&>(*Tela.Barra().BotaoExclue()).InterrompeProcesso();
}

// A partly used credit keeps its customer, name and date, and its used part.
void AlteracaoDevolucaoIniciada(TTelaGenerica& Tela) {
  TCadDevolucaoVenda& T = DevolucaoDaTela(Tela);
  const TKvClientDataSet& D = T.DataSet();
  T.Utilizado = ValorDevolucao(D, "ValorTotal") - ValorDevolucao(D, "Saldo");
  if (T.Utilizado == Currency()) return;
  for (const char* C : {"FK_Entidades", "Data"})
    if (TWinControl* Controle = T.ControleDoCampo(C)) Controle->SetEnabled(false);
  if (auto* Nome = dynamic_cast<TWinControl*>(T.FindComponent("EdFK_Entidades"))) Nome->SetEnabled(false);
  T.Detalhe("ItensDevolucao")->Barra->ModoConsulta();
}

}  // namespace

extern const DefinicaoTela CadDevolucaoVenda{
    .Classe = "TCadDevolucaoVenda",
    .Caption = "Devolução de Venda",
    .Rotina = "AbreCadDevolucaoVenda",
    .Argumentos = "chave, retorna ao gravar",
    .Modulo = "DMCadDevolucaoVendas",
    .Provedor = "dspDevolucaoVenda",
    .DataSet = "cdsDevolucaoVenda",
    .Barra = {.Nome = "TBarDevolucaoVenda",
              .Tabela = "DEVOLUCAOVENDA",
              .Generator = "G_DEVOLUCAOVENDA",
              .Numeracao = "DEVOLUÇÃO DE VENDA",
              .CampoChave = "Codigo",
              .RotinaImpressao = "AbreSelEmissaoComprovanteDevolucao",
              .CamposPesquisa = "Codigo|Código;Data|Data;ValorTotal|Valor Total;Identificacao|Identificação;"
                                "NomeCliente|Nome Cliente;NomeUsuario|Nome Usuário;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "Codigo",
                .Caption = "Código",
                .Tipo = TTipoCampo::Numero,
                .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe",
                .CodigoNaEmpresa = true},
               {.Campo = "Data", .Caption = "Data", .Tipo = TTipoCampo::Data, .MesmaLinha = true},
               {.Campo = "FK_Entidades",
                .Caption = "Cliente",
                .Tipo = TTipoCampo::Lookup,
                .Obrigatorio = true,
                .Lookup = "ClientesDevolucaoVenda"},
               {.Campo = "ValorTotal", .Caption = "Total Devolução", .Tipo = TTipoCampo::Numero, .Picture = "999.999,99"},
               {.Campo = "Saldo", .Caption = "Saldo", .Tipo = TTipoCampo::Numero, .Picture = "999.999,99",
                .MesmaLinha = true},
               {.Campo = "NomeUsuario", .Caption = "Usuário", .Tamanho = 60, .TamanhoDigitado = 30,
                .MesmaLinha = true},
               {.Campo = "Identificacao", .Caption = "Identificação", .Tamanho = 50},
               {.Campo = "Cancelado", .Caption = "Cancelado", .Tipo = TTipoCampo::SimNao, .MesmaLinha = true},
               {.Campo = "Observacao", .Caption = "Observações", .Tipo = TTipoCampo::Memo, .Tamanho = 250}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 7},
                {.Campo = "Data", .Titulo = "Data", .Largura = 10},
                {.Campo = "ValorTotal", .Titulo = "Valor", .Largura = 12},
                {.Campo = "Saldo", .Titulo = "Saldo", .Largura = 12},
                {.Campo = "Cancelado", .Titulo = "Canc.", .Largura = 5},
                {.Campo = "Identificacao", .Titulo = "Identificação", .Largura = 20},
                {.Campo = "NomeCliente", .Titulo = "Cliente", .Largura = 30},
                {.Campo = "Observacao", .Titulo = "Observação", .Largura = 30}},
    .Detalhes = {{.Nome = "ItensDevolucao",
                  .Caption = "Itens",
                  .DataSet = ItensDevolucao,
                  .CampoAninhado = "QItensDevolucao",
                  .CampoChave = "FK_GradeProduto",
                  .Campos = {{.Campo = "FK_GradeProduto",
                              .Caption = "Código Produto",
                              .Tipo = TTipoCampo::Lookup,
                              .Maiusculas = true,
                              .Obrigatorio = true,
                              .Lookup = "GradeProdutosDevolucaoVenda"},
                             {.Campo = "ValorUnitario",
                              .Caption = "Preço Unitario",
                              .Tipo = TTipoCampo::Numero,
                              .Obrigatorio = true,
                              .Picture = "99.999.999,999999"},
                             {.Campo = "Quantidade",
                              .Caption = "Quantidade",
                              .Tipo = TTipoCampo::Numero,
                              .Obrigatorio = true,
                              .Picture = "99.999.999,999999",
                              .MesmaLinha = true},
                             {.Campo = "FK_UnidadeMedida",
                              .Caption = "Unidade",
                              .Tipo = TTipoCampo::Lookup,
                              .Lookup = "UnidadeMedida",
                              .MesmaLinha = true},
                             {.Campo = "ValorTotal",
                              .Caption = "Valor Total",
                              .Tipo = TTipoCampo::Numero,
                              .Picture = "999.999.999,99",
                              .MesmaLinha = true},
                             {.Campo = "Defeito",
                              .Caption = "Tipo da Devolução",
                              .Tipo = TTipoCampo::Opcoes,
                              .Opcoes = {{"Normal", "N"}, {"Defeito", "S"}}}},
                  .Colunas = {{.Campo = "CodigoProduto", .Titulo = "Código", .Largura = 15},
                              {.Campo = "DescricaoProduto", .Titulo = "Descrição", .Largura = 30},
                              {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 12},
                              {.Campo = "CodigoUnidade", .Titulo = "Un.", .Largura = 5},
                              {.Campo = "ValorUnitario", .Titulo = "Valor Unitário", .Largura = 14},
                              {.Campo = "ValorTotal", .Titulo = "Valor Total", .Largura = 14},
                              {.Campo = "Defeito", .Titulo = "Def.", .Largura = 4}}}},
    .Eventos = {{"cdsDevolucaoVenda", "AfterInsert", NovaDevolucao},
                {"BtnInclue", "OnAfterClick", FocoNaIdentificacaoDevolucao},
                {"BtnAltera", "OnClick", RecusaAlteracaoCredito},
                {"BtnAltera", "OnAfterClick", AlteracaoDevolucaoIniciada},
                {"BtnExclue", "OnClick", RecusaExclusaoCredito},
                {"BtnGrava", "BeforePost", RecusaDevolucaoSemItens},
                {"BtnGrava", "OnAfterClick", DevolveDevolucaoGravada},
                {ItensDevolucao, "AfterInsert", NovoItemDevolucao},
                {"TbItensDevolucao", "AfterModoEdicao", TravaUnidadeDevolvida},
                {ItensDevolucao, "FK_GradeProduto.OnChange", ProdutoDevolvido},
                {ItensDevolucao, "FK_UnidadeMedida.OnChange", UnidadeDevolvida},
                {ItensDevolucao, "Quantidade.OnChange", [](TTelaGenerica& T) { DevolucaoDaTela(T).CalculaValorItem(); }},
                {ItensDevolucao, "ValorUnitario.OnChange", [](TTelaGenerica& T) { DevolucaoDaTela(T).CalculaValorItem(); }},
                {ItensDevolucao, "AfterPost", [](TTelaGenerica& T) { DevolucaoDaTela(T).CalculaTotais(); }},
                {"BtnExclueItensDevolucao", "OnAfterClick", [](TTelaGenerica& T) { DevolucaoDaTela(T).CalculaTotais(); }},
                {"BtnInclueItensDevolucao", "OnClick", RecusaItemDevolucaoSemCliente}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      extern const DefinicaoTela CadDevolucaoVenda;
      return new TCadDevolucaoVenda(Dono, CadDevolucaoVenda);
    },
    .Abertura = [](TComponent* Dono, const std::vector<int>& Valores) {
      return AbreCadDevolucaoVenda(Dono, Valores.size() > 1 && Valores[1] != 0, Valores.empty() ? 0 : Valores[0]);
    },
};

int AbreCadDevolucaoVenda(TComponent* Dono, bool RetornaAoGravar, int Pk) {
  extern const DefinicaoTela CadDevolucaoVenda;
  auto Tela = std::unique_ptr<TTelaGenerica>(CadDevolucaoVenda.Fabrica(Dono));
  if (!Tela->Abre(Pk)) return 0;
  TCadDevolucaoVenda& T = DevolucaoDaTela(*Tela);
  T.RetornaAoGravar = RetornaAoGravar;
  // The caller takes back the one saved: no next one.
  if (RetornaAoGravar) T.Barra().SetInclusaoEmLote(false);
  RecarregaConfiguracaoLoja();
  ExibeModal(T);
  return T.Barra().PkRetorno;
}
