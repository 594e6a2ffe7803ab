// The product's lists: groups, unit conversions, import content, customers,
// suppliers, production, operations, documents and processing inputs, and
// the stock adjustment (rules of TCadProdutos).
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibEmail.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/printing/KvImagens.h"
#include "forms/comum/Escopo.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/CadProdutos.h"
#include "forms/produtos/CadProdutosRegras.h"
#include "forms/produtos/LctoInventarioQtde.h"
#include "forms/produtos/SelecaoGruposProduto.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/os/Processo.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Disposicao.h"
#include "platform/ui/Forms.h"
#include "regras/produtos/TributacaoProduto.h"

namespace RegrasCadProdutos {

namespace {

TKvClientDataSet& Itens(TTelaGenerica& Tela, const char* Detalhe) { return Tela.Detalhe(Detalhe)->DataSet; }

// The row of that key in the query's table, with its columns; empty when none.
std::unique_ptr<TKvClientDataSet> Linha(const std::string& Nome, int Chave) {
  auto Q = ConsultaTela(Nome);
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(Chave);
  Q->Abre();
  return Q;
}

// The lookup's display columns copied into the row being edited.
void Copia(TKvClientDataSet& Destino, TClientDataSet& Origem, const std::vector<std::pair<const char*, const char*>>& Campos) {
  if (!Editando(Destino)) return;
  for (const auto& [Para, De] : Campos)
    if (Origem.IsEmpty()) Destino.FieldByName(Para).Clear();
    else Destino.FieldByName(Para).SetValue(Origem.FieldByName(De).Value());
}

TButton* Botao(TCadProdutos& T, const char* Pagina, const char* Nome, const char* Caption, int Largura,
               void (*Acao)(TTelaGenerica&)) {
  auto* Folha = dynamic_cast<TWinControl*>(T.FindComponent(Pagina));
  auto* B = new TButton(&T);
  B->SetName(Nome);
  B->SetCaption(Caption);
  B->SetHeight(25);
  TDisposicao(*Folha).AbaixoDoConteudo().Campo("", *B, Largura);
  B->OnClick = [&T, Acao](TComponent*) { Acao(T); };
  return B;
}

// A component's unit cost times its quantity, at the unit price's six decimals.
TDecimal CustoComponente(const TClientDataSet& D) {
  return TDecimal::Produto(D.FieldByName("PrecoCusto").AsBCD(), D.FieldByName("Quantidade").AsBCD(), 6);
}

bool ArquivoDeImagem(const std::string& Arquivo) {
  const std::string Nome = Utf8::Maiusculas(Utf8::Apara(Arquivo));
  for (const char* Final : {".BMP", ".JPG", ".JPEG"})
    if (Nome.size() >= std::string(Final).size() && Nome.compare(Nome.size() - std::string(Final).size(),
                                                                   std::string::npos, Final) == 0)
      return true;
  return false;
}

}  // namespace

void PreparaDetalhes(TCadProdutos& T) {
  TKvClientDataSet& Conversoes = Itens(T, "ConversaoUnidade");
  Conversoes.CriaCampo("CalcOperacao", TFieldType::ftString, TFieldKind::fkCalculated, 1);
  Conversoes.OnCalcFields = [](TClientDataSet& D) {
    D.FieldByName("CalcOperacao").SetAsString(D.FieldByName("MultiplicacaoDivisao").AsString() == "D" ? "/" : "x");
  };
  TKvClientDataSet& Composicao = Itens(T, "ComposicaoProduto");
  Composicao.CriaCampo("CalcCustoComponente", TFieldType::ftBCD, TFieldKind::fkCalculated, 6).DisplayFormat =
      "#,##0.00####";
  Composicao.OnCalcFields = [](TClientDataSet& D) {
    D.FieldByName("CalcCustoComponente").SetAsBCD(CustoComponente(D));
  };
  FiltraEmpresaAtual(Itens(T, "ProdutosFCI"));
  FiltraEmpresaAtual(*T.DataSetPorNome("cdsDadosProdutoEmpresa"));
  FiltraEmpresaAtual(Itens(T, "PrecoVendaCliente"));

  T.BtnSelecaoGrupos = Botao(T, "TabGrupos", "BtnSelecaoGrupos", "Seleção Grupos", 120, SelecaoGrupos);
  T.BtnSelecaoGrupos->SetEnabled(false);
  T.BtnAjustaSaldoEstoque =
      Botao(T, "TabEstoque", "BtnAjustaSaldoEstoque", "Ajusta Saldo Estoque", 150, AjustaSaldoEstoque);
  {
    auto* Folha = dynamic_cast<TWinControl*>(T.FindComponent("TabProducao"));
    T.EdCustoTotalProduto = new TEdit(&T);
    T.EdCustoTotalProduto->SetName("EdCustoTotalProduto");
    T.EdCustoTotalProduto->SetHeight(23);
    TDisposicao(*Folha, 124)
        .AbaixoDoConteudo()
        .Campo("Custo Total Produto", *T.EdCustoTotalProduto, 110)
        ->SetName("LbCustoTotalProduto");
    T.EdCustoTotalProduto->SetReadOnly(true);
    T.EdCustoTotalProduto->SetTabStop(false);
    T.AjustaPaginas();
  }
  {
    // At the end of the unit's row, the unit's description edit made shorter for it.
    auto& Descricao = dynamic_cast<TControl&>(*T.FindComponent("EdFK_UnidadeMedidaConversaoUnidade"));
    Descricao.SetWidth(Descricao.Width() - 130);
    T.EdUnidadeEstoque = new TEdit(&T);
    T.EdUnidadeEstoque->SetName("EdUnidadeEstoque");
    T.EdUnidadeEstoque->SetHeight(Descricao.Height());
    TDisposicao(*Descricao.Parent(), 50)
        .AoLadoDe(Descricao)
        .Campo("Estoque", *T.EdUnidadeEstoque, 72)
        ->SetName("LbUnidadeEstoque");
    T.EdUnidadeEstoque->SetReadOnly(true);
    T.EdUnidadeEstoque->SetTabStop(false);
    const auto Cancelou = T.DataSet().AfterCancel;
    T.DataSet().AfterCancel = [&T, Cancelou](TClientDataSet& D) {
      if (Cancelou) Cancelou(D);
      MostraUnidadeEstoque(T);
    };
  }
  {
    TWinControl* Arquivo = T.Detalhe("Documentos")->Controles.at("ARQUIVO");
    // After the file's field its two buttons; the file's icon after the rows.
    TDisposicao AoLado(*Arquivo->Parent(), 0, 8, 2);
    AoLado.AoLadoDe(*Arquivo);
    const auto BotaoArquivo = [&T, &AoLado, Arquivo](const char* Nome, const char* Caption, auto Acao) {
      auto* B = new TSpeedButton(&T);
      B->SetName(Nome);
      B->SetHeight(Arquivo->Height());
      AoLado.Campo("", *B, 23);
      B->SetCaption(Caption);
      B->SetEnabled(false);
      B->OnClick = [&T, Acao](TComponent*) { Acao(T); };
      return B;
    };
    T.BtnAbreArquivo = BotaoArquivo("BtnAbreArquivo", "...", EscolheArquivoDocumento);
    T.BtnEmailArquivo = BotaoArquivo("BtnEmailArquivo", "@", EnviaDocumentoPorEmail);
    T.BtnEmailArquivo->SetHint("Envia o arquivo por e-mail");
    T.ImIconeDocumento = new TImage(&T);
    T.ImIconeDocumento->SetName("ImIconeDocumento");
    TWinControl& Painel = *Arquivo->Parent();
    int Direita = 0;
    for (const TControl* C : Painel.Controls()) Direita = std::max(Direita, C->Left() + C->Width());
    T.ImIconeDocumento->SetParent(&Painel);
    T.ImIconeDocumento->SetBounds(Direita + 8, Arquivo->Top(), 32, 32);
    // The panel, its grid and its group widen for it.
    TTelaGenerica::TDetalhe& Documentos = *T.Detalhe("Documentos");
    Painel.SetWidth(std::max(Painel.Width(), Direita + 8 + 32 + 8));
    Documentos.Grid->SetWidth(Painel.Width());
    Documentos.Grupo->SetWidth(std::max(Documentos.Grupo->Width(), Painel.Left() + Painel.Width() + 8));
    T.AjustaPaginas();
    if (TKvDbGrid* Grade = T.Detalhe("Documentos")->Grid) {
      Grade->OnDblClick = [&T](TComponent*) { AbreDocumento(T); };
      // Each file's small icon before its name.
      Grade->OnFormataCelula = [&T](const TColumn& Coluna, bool, TFormatoCelula& Formato) {
        if (Coluna.FieldName != "Arquivo") return;
        TBitmap Icone;
        CarregaIconeArquivo(Itens(T, "Documentos").FieldByName("Arquivo").AsString(), Icone, true);
        Formato.Icone = Icone.NomeIcone();
      };
    }
  }
  LigaNaturezasOperacao(T);
  // Enter does not leave the tool's observation.
  {
    TWinControl* Observacao = T.Detalhe("Ferramentas")->Controles.at("OBSERVACAO");
    const auto Tecla = Observacao->OnKeyDown;
    Observacao->OnKeyDown = [Tecla](TComponent* Sender, uint16_t& Key, TShiftState Shift) {
      if (Key == Teclas::VK_RETURN) Key = 0;
      else if (Tecla) Tecla(Sender, Key, Shift);
    };
  }
  for (auto [Nome, Entrada] : {std::pair{"MINIMO", &T.MinimoEntrada}, std::pair{"MAXIMO", &T.MaximoEntrada}}) {
    TWinControl* C = T.Detalhe("MedidasProduto")->Controles.at(Nome);
    auto Entra = C->OnEnter;
    C->OnEnter = [&T, Entra, Nome, Entrada](TComponent* Sender) {
      if (Entra) Entra(Sender);
      *Entrada = Itens(T, "MedidasProduto").FieldByName(Nome).AsFloat();
    };
  }
  for (auto [Nome, Entrada] : {std::pair{"VALORPARCELAIMPORTADA", &T.ParcelaEntrada},
                               std::pair{"PRECOMEDIOVENDASINTERESTADUAL", &T.MediaEntrada}}) {
    TWinControl* C = T.Detalhe("ProdutosFCI")->Controles.at(Nome);
    auto Entra = C->OnEnter;
    C->OnEnter = [&T, Entra, Nome, Entrada](TComponent* Sender) {
      if (Entra) Entra(Sender);
      *Entrada = Itens(T, "ProdutosFCI").FieldByName(Nome).AsFloat();
    };
  }
}

void HabilitaBotoesDetalhes(TTelaGenerica& Tela) {
  TCadProdutos& T = Produtos(Tela);
  const bool Produto = Editando(Tela.DataSet());
  if (T.BtnSelecaoGrupos)
    T.BtnSelecaoGrupos->SetEnabled(Produto && !Editando(T.cdsGrupoPorProduto));
  if (T.BtnAjustaSaldoEstoque) T.BtnAjustaSaldoEstoque->SetEnabled(!Produto && Tela.DataSet().Pk() != 0);
  const bool Documento = Editando(Itens(Tela, "Documentos"));
  if (T.BtnAbreArquivo) T.BtnAbreArquivo->SetEnabled(Documento);
  if (T.BtnEmailArquivo) T.BtnEmailArquivo->SetEnabled(!Documento);
  if (Documento) HabilitaNumeroImagem(Tela);
}

// Groups.
void MudaGrupo(TTelaGenerica& Tela) {
  TKvClientDataSet& G = Produtos(Tela).cdsGrupoPorProduto;
  auto Q = Linha("Produtos.GrupoProdutos",
                 G.FieldByName("Fk_GrupoProdutos").AsInteger());
  Copia(G, *Q, {{"CODIGOGRUPOPRODUTOS", "CODIGO"}, {"DESCRICAOGRUPOPRODUTOS", "DESCRICAO"},
                {"TOTALIZADOR", "TOTALIZADOR"}, {"FK_TiposGrupoProdutos", "FK_TIPOSGRUPOPRODUTOS"},
                {"DescricaoTipoGrupo", "NOME"}});
}

void ConfereGrupo(TTelaGenerica& Tela) {
  TKvClientDataSet& G = Produtos(Tela).cdsGrupoPorProduto;
  if (!Editando(G)) return;
  TClientDataSet Outros;
  G.CopiaDadosPara(Outros, false);
  const bool Totalizador = G.FieldByName("TOTALIZADOR").AsString() == "S";
  const int Tipo = G.FieldByName("FK_TiposGrupoProdutos").AsInteger();
  const char* Recusa = nullptr;
  for (Outros.First(); !Outros.Eof() && !Recusa; Outros.Next()) {
    if (Totalizador && Outros.FieldByName("TOTALIZADOR").AsString() == "S")
      Recusa = "Já existe um Grupo Totalizador cadastrado.";
    else if (Tipo != 0 && Outros.FieldByName("FK_TiposGrupoProdutos").AsInteger() == Tipo)
      Recusa = "Já existe um Grupo pertencente a este tipo de Grupo.";
  }
  if (!Recusa) return;
  Mensagem(Recusa, 1);
  BotaoDetalhe(Tela, "BtnGravaGrupoPorProduto").InterrompeProcesso();
}

void SelecaoGrupos(TTelaGenerica& Tela) {
  TCadProdutos& T = Produtos(Tela);
  if (!Editando(Tela.DataSet()) || Editando(T.cdsGrupoPorProduto)) return;
  AbreSelecaoGruposProduto(&Tela, T.cdsGrupoPorProduto);
}

// Conversions.
void NovaConversao(TTelaGenerica& Tela) {
  Itens(Tela, "ConversaoUnidade").FieldByName("MultiplicacaoDivisao").SetAsString("M");
}

void MudaUnidadeConversao(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Itens(Tela, "ConversaoUnidade");
  auto Q = Linha("Produtos.UnidadeMedida",
                 C.FieldByName("FK_UnidadeMedida").AsInteger());
  Copia(C, *Q, {{"CodigoUnidade", "CODIGOUNIDADE"}, {"DescricaoUnidade", "DESCRICAO"}});
}

void MostraUnidadeEstoque(TTelaGenerica& Tela) {
  TCadProdutos& T = Produtos(Tela);
  const TField& Unidade = T.DataSet().FieldByName("FK_UnidadeEstoque");
  const TValor Codigo = Unidade.IsNull() ? TValor() : ValorCampoPorPk("UNIDADEMEDIDA", "CODIGOUNIDADE", Unidade.AsInteger());
  T.EdUnidadeEstoque->SetText(Codigo.EhNulo() ? std::string() : Codigo.ComoTexto());
}

void ConfereConversaoEmbalagem(TTelaGenerica& Tela, const char* Botao) {
  TKvClientDataSet& C = Itens(Tela, "ConversaoUnidade");
  const int Embalagem = Tela.DataSet().FieldByName("FK_UnidadeEmbalagem").AsInteger();
  if (C.IsEmpty() || Embalagem == 0 || C.FieldByName("FK_UnidadeMedida").AsInteger() != Embalagem) return;
  Mensagem("Conversão ligada a quantidade por embalagem e deve ser alterada na aba pricipal do produto.", 2);
  BotaoDetalhe(Tela, Botao).InterrompeProcesso();
}

// Stock adjustment.
void AjustaSaldoEstoque(TTelaGenerica& Tela) {
  TCadProdutos& T = Produtos(Tela);
  TClientDataSet& P = Tela.DataSet();
  TKvClientDataSet& Item = T.cdsGradeProduto;
  if (Editando(P) || P.IsEmpty() || Item.IsEmpty()) return;
  auto Unidade = Linha("Produtos.CodigoDaUnidade",
                       P.FieldByName("FK_UnidadeEstoque").AsInteger());
  auto Config = ConsultaTela("Produtos.ConfiguracaoEstoque");
  Config->Params.ParamByName("EMPRESA").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Config->Abre();
  const auto Configuracao = [&Config](const char* Nome) {
    return Config->IsEmpty() ? 0 : Config->FieldByName(Nome).AsInteger();
  };
  TDadosInventario Dados{.CodigoProduto = Item.FieldByName("CodigoProduto").AsString(),
                         .DescricaoProduto = Item.FieldByName("DescricaoAlternativa").AsString(),
                         .Unidade = Unidade->IsEmpty() ? std::string() : Unidade->FieldByName("CODIGOUNIDADE").AsString(),
                         .Saldo = Item.FieldByName("CalcSaldoEstoque").AsBCD(),
                         .Entidade = 0,
                         .GradeProduto = Item.FieldByName("Pk").AsInteger(),
                         .UnidadeMedida = P.FieldByName("FK_UnidadeEstoque").AsInteger(),
                         .OperacaoEntrada = Configuracao("FK_OPFISICAESTOQUEENTRADA"),
                         .OperacaoSaida = Configuracao("FK_OPFISICAESTOQUESAIDA"),
                         .Data = Date(),
                         .Observacao = "Ajuste por Inventário - Quantidade de Estoque"};
  // The lot dialog takes the stock after the stock unit.
  const auto Valores = [&Dados](std::vector<TValorRotina> Estoque) {
    std::vector<TValorRotina> V{
        Dados.CodigoProduto, Dados.DescricaoProduto, Dados.Unidade,      Dados.Saldo.ParaTexto(),
        Dados.Entidade,      Dados.GradeProduto,     Dados.UnidadeMedida};
    V.insert(V.end(), Estoque.begin(), Estoque.end());
    V.insert(V.end(),
             {Dados.OperacaoEntrada, Dados.OperacaoSaida, FormatDateTime("dd/mm/yyyy", Dados.Data), Dados.Observacao});
    return V;
  };
  bool Gravou = false;
  if (P.FieldByName("ControlaLoteProduto").AsString() == "S")
    Gravou = AbreRotinaNomeada("AbreLctoInventarioQtdeLoteProduto", &Tela,
                               Valores({Configuracao("FK_ESTOQUEPADRAO")})) != 0;
  else if (P.FieldByName("ControlaNumeroSerie").AsString() == "S")
    Gravou = AbreRotinaNomeada("AbreLctoInventarioQtdeNumeroSerie", &Tela, Valores({})) != 0;
  else
    Gravou = AbreLctoInventarioQtde(&Tela, Dados);
  if (Gravou) Tela.Barra().AtualizaRegistroAtual();
}

// Import content.
void NovaFCI(TTelaGenerica& Tela) {
  TKvClientDataSet& F = Itens(Tela, "ProdutosFCI");
  F.FieldByName("FK_Empresas").SetAsInteger(KvAmbiente().PkEmpresa());
  F.FieldByName("Data").SetAsDateTime(Date());
}

void NovosDadosEmpresa(TTelaGenerica& Tela) {
  TKvClientDataSet& Dados = *Tela.DataSetPorNome("cdsDadosProdutoEmpresa");
  Dados.FieldByName("Pk").SetAsInteger(LeGenerator("G_DADOSPRODUTOEMPRESA"));
  Dados.FieldByName("FK_Empresas").SetAsInteger(KvAmbiente().PkEmpresa());
}

void ConfereInclusaoFCI(TTelaGenerica& Tela) {
  TClientDataSet Outros;
  Itens(Tela, "ProdutosFCI").CopiaDadosPara(Outros, true);
  for (Outros.First(); !Outros.Eof(); Outros.Next()) {
    if (Outros.FieldByName("FK_Empresas").AsInteger() != KvAmbiente().PkEmpresa()) continue;
    if (!Utf8::Apara(Outros.FieldByName("CodigoFCI").AsString()).empty()) continue;
    Mensagem("Já existe uma FCI não transmitida.", 2);
    return BotaoDetalhe(Tela, "BtnInclueProdutosFCI").InterrompeProcesso();
  }
}

void ConfereFCITransmitida(TTelaGenerica& Tela, const char* Botao) {
  TKvClientDataSet& F = Itens(Tela, "ProdutosFCI");
  if (F.IsEmpty() || Utf8::Apara(F.FieldByName("IndicadorValidacao").AsString()).empty()) return;
  Mensagem("FCI já transmitida.", 2);
  BotaoDetalhe(Tela, Botao).InterrompeProcesso();
}

void CalculaConteudoImportacao(TTelaGenerica& Tela) {
  TCadProdutos& T = Produtos(Tela);
  TKvClientDataSet& F = Itens(Tela, "ProdutosFCI");
  if (!Editando(F)) return;
  const double Parcela = F.FieldByName("ValorParcelaImportada").AsFloat();
  const double Media = F.FieldByName("PrecoMedioVendasInterestadual").AsFloat();
  if (Parcela == T.ParcelaEntrada && Media == T.MediaEntrada && !F.FieldByName("ConteudoImportacao").IsNull()) return;
  T.ParcelaEntrada = Parcela;
  T.MediaEntrada = Media;
  F.FieldByName("ConteudoImportacao").SetAsFloat(TributacaoProduto::ConteudoImportacao(Parcela, Media));
}

// Customers.
void MudaCliente(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Itens(Tela, "ClienteProduto");
  auto Q = Linha("Faturamento.NomeDaEntidade", C.FieldByName("FK_Entidades").AsInteger());
  Copia(C, *Q, {{"Nome", "NOME"}});
}

// Suppliers.
void NovoFornecedor(TTelaGenerica& Tela) {
  TKvClientDataSet& F = Produtos(Tela).cdsFornecedorProduto;
  F.FieldByName("FK_Produtos").SetAsInteger(Tela.DataSet().Pk());
  F.FieldByName("FornecedorPadrao").SetAsString("N");
}

void MudaFornecedor(TTelaGenerica& Tela) {
  TKvClientDataSet& F = Produtos(Tela).cdsFornecedorProduto;
  auto Q = Linha("Produtos.CodigoNomeDaEntidade", F.FieldByName("FK_Entidades").AsInteger());
  Copia(F, *Q, {{"CodigoFornecedor", "CODIGO"}, {"NomeFornecedor", "NOME"}});
}

void GravouFornecedor(TTelaGenerica& Tela) {
  TKvClientDataSet& F = Produtos(Tela).cdsFornecedorProduto;
  if (F.IsEmpty() || F.FieldByName("FornecedorPadrao").AsString() != "S") return;
  const int Padrao = F.FieldByName("Pk").AsInteger();
  for (F.First(); !F.Eof(); F.Next()) {
    if (F.FieldByName("Pk").AsInteger() == Padrao || F.FieldByName("FornecedorPadrao").AsString() == "N") continue;
    F.Edit();
    F.FieldByName("FornecedorPadrao").SetAsString("N");
    F.Post();
  }
  F.Locate("Pk", {TValor::Inteiro32(Padrao)}, 0);
}

void MudaSituacaoIcmsFornecedor(TTelaGenerica& Tela) {
  TKvClientDataSet& F = Produtos(Tela).cdsFornecedorProduto;
  if (Editando(F) && !F.FieldByName("Fk_SituacaoTributariaICMS").IsNull())
    AplicaSituacaoIcms(Tela, F.FieldByName("Fk_SituacaoTributariaICMS").AsInteger());
}

void MudaSituacaoIpiFornecedor(TTelaGenerica& Tela) {
  TKvClientDataSet& F = Produtos(Tela).cdsFornecedorProduto;
  if (Editando(F) && !F.FieldByName("Fk_SituacaoTributariaIPI").IsNull())
    AplicaSituacaoIpi(Tela, F.FieldByName("Fk_SituacaoTributariaIPI").AsInteger());
}

// Production.
void MudaComponente(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Itens(Tela, "ComposicaoProduto");
  if (!Editando(C)) return;
  auto Q = Linha("Produtos.GradeComCusto",
                 C.FieldByName("FK_GradeProduto").AsInteger());
  Copia(C, *Q, {{"CodigoProduto", "CODIGOPRODUTO"}, {"DESCRICAOPRODUTOS", "DESCRICAO"},
                {"CodigoBarra", "CODIGOBARRA"}, {"DescricaoAlternativa", "DESCRICAOALTERNATIVA"},
                {"PrecoCusto", "PRECOCUSTO"}});
  if (!Q->IsEmpty() && !Q->FieldByName("FK_UNIDADEESTOQUE").IsNull()) {
    C.FieldByName("FK_UnidadeMedida").SetAsInteger(Q->FieldByName("FK_UNIDADEESTOQUE").AsInteger());
    C.FieldByName("CodigoUnidade").SetAsString(Q->FieldByName("CODIGOUNIDADE").AsString());
  }
}

void MudaUnidadeComponente(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Itens(Tela, "ComposicaoProduto");
  auto Q = Linha("Produtos.CodigoDaUnidade",
                 C.FieldByName("FK_UnidadeMedida").AsInteger());
  Copia(C, *Q, {{"CodigoUnidade", "CODIGOUNIDADE"}});
}

void TotalizaComposicao(TTelaGenerica& Tela) {
  TCadProdutos& T = Produtos(Tela);
  TKvClientDataSet& C = Itens(Tela, "ComposicaoProduto");
  if (!T.EdCustoTotalProduto) return;
  TDecimal Total;
  if (C.Active()) {
    TClientDataSet Copia;
    C.CopiaDadosPara(Copia, true);
    for (Copia.First(); !Copia.Eof(); Copia.Next()) Total += CustoComponente(Copia);
  }
  T.EdCustoTotalProduto->SetText(Utf8::Apara(Str(18, 2, true, Total.ComEscala(2).ParaReal())));
}

void NovaFase(TTelaGenerica& Tela) {
  TKvClientDataSet& F = Itens(Tela, "FasesProducao");
  F.FieldByName("FaseExterna").SetAsString("N");
  F.FieldByName("FatorConversao").SetAsFloat(1);
}

void MudaFase(TTelaGenerica& Tela) {
  TKvClientDataSet& F = Itens(Tela, "FasesProducao");
  auto Q = Linha("Produtos.DescricaoFaseProducao", F.FieldByName("FK_FasesProducao").AsInteger());
  Copia(F, *Q, {{"DescricaoFase", "DESCRICAO"}});
}

void MudaFerramenta(TTelaGenerica& Tela) {
  TKvClientDataSet& F = Itens(Tela, "Ferramentas");
  auto Q = Linha("Produtos.Ferramenta",
                 F.FieldByName("FK_Ferramentas").AsInteger());
  Copia(F, *Q, {{"Codigo", "CODIGO"}, {"Descricao", "DESCRICAO"}, {"CodigoInterno", "CODIGOINTERNO"}});
}

void NovaMedida(TTelaGenerica& Tela) {
  Itens(Tela, "MedidasProduto").FieldByName("AvaliaNaQualidade").SetAsString("S");
}

void MudaMedida(TTelaGenerica& Tela) {
  TKvClientDataSet& M = Itens(Tela, "MedidasProduto");
  auto Q = Linha("Produtos.Medida", M.FieldByName("FK_Medidas").AsInteger());
  Copia(M, *Q, {{"DescricaoMedida", "DESCRICAO"}});
}

void CalculaMedidaIdeal(TTelaGenerica& Tela) {
  TCadProdutos& T = Produtos(Tela);
  TKvClientDataSet& M = Itens(Tela, "MedidasProduto");
  if (!Editando(M)) return;
  const double Minimo = M.FieldByName("Minimo").AsFloat(), Maximo = M.FieldByName("Maximo").AsFloat();
  if (Minimo == T.MinimoEntrada && Maximo == T.MaximoEntrada) return;
  T.MinimoEntrada = Minimo;
  T.MaximoEntrada = Maximo;
  if (Minimo == 0 || Maximo == 0) return;
  if (M.FieldByName("Ideal").AsFloat() != 0 && Mensagem("Recalcula Medida Ideal ?", 3, bmSim) != mrYes) return;
  M.FieldByName("Ideal").SetAsFloat(static_cast<double>(Arredonda(3, (Minimo + Maximo) / 2)));
}

// Operations.
namespace {
// The type ("E" or "S") and classification of the row's operation.
std::pair<std::string, int> Operacao(TTelaGenerica& Tela) {
  TKvClientDataSet& O = Itens(Tela, "OpNotaProduto");
  const TField* Chave = O.Active() ? O.FindField("FK_OPNOTAFISCAL") : nullptr;
  if (!Chave || Chave->IsNull()) return {"", 0};
  auto Q = Linha("Produtos.TipoDaOperacao", Chave->AsInteger());
  if (Q->IsEmpty()) return {"", 0};
  return {Q->FieldByName("TIPO").AsString(), Q->FieldByName("FK_CLASSIFICACAOOPNOTA").AsInteger()};
}
}  // namespace

void MudaOperacao(TTelaGenerica& Tela) {
  TKvClientDataSet& O = Itens(Tela, "OpNotaProduto");
  auto Q = Linha("Produtos.CodigoDescricaoDaOperacao",
                 O.FieldByName("FK_OPNOTAFISCAL").AsInteger());
  Copia(O, *Q, {{"CODIGOOPNOTA", "CODIGOOPNOTA"}, {"DESCRICAOOPNOTA", "DESCRICAO"}});
  if (!Editando(O) || Q->IsEmpty()) return;
  const auto [Tipo, Classificacao] = Operacao(Tela);
  Tela.Detalhe("OpNotaProduto")->Controles.at("FK_NATUREZACONSUMIDOR")->SetEnabled(Tipo == "S" && Classificacao != 2);
}

void EntraNaOperacao(TTelaGenerica& Tela) {
  Tela.Detalhe("OpNotaProduto")->Controles.at("FK_NATUREZACONSUMIDOR")->SetEnabled(Operacao(Tela).first == "S");
}

void LigaNaturezasOperacao(TTelaGenerica& Tela) {
  for (const char* Campo : {"FK_NATUREZALOCAL", "FK_NATUREZAINTERESTADUAL", "FK_NATUREZAINTERNACIONAL",
                            "FK_NATUREZACONSUMIDOR", "FK_NATUREZAZFM", "FK_NATUREZAESTADUALSTRIB",
                            "FK_NATUREZAINTERESTADUALSTRIB"}) {
    auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(Tela.Detalhe("OpNotaProduto")->Controles.at(Campo));
    if (!Combo) continue;
    Combo->OnBeforeAtivaSelect = [&Tela, Combo](TComponent*) {
      const std::string Tipo = Operacao(Tela).first;
      for (int I = 0; I < Combo->Params.Count(); ++I)
        if (Utf8::Maiusculas(Combo->Params[I].Name) == "ENTRADASAIDA")
          Combo->Params[I].Value = Tipo.empty() ? TValor() : TValor::Texto(Tipo);
    };
  }
}

// Documents.
void HabilitaNumeroImagem(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Itens(Tela, "Documentos");
  const bool Imagem = ArquivoDeImagem(D.FieldByName("Arquivo").AsString());
  Tela.Detalhe("Documentos")->Controles.at("NUMEROIMAGEM")->SetEnabled(Imagem && Editando(D));
}

void MostraIconeDocumento(TTelaGenerica& Tela) {
  TCadProdutos& T = Produtos(Tela);
  TKvClientDataSet& D = Itens(Tela, "Documentos");
  *T.ImIconeDocumento->Picture() = TBitmap();
  if (D.Active() && !D.IsEmpty())
    CarregaIconeArquivo(D.FieldByName("Arquivo").AsString(), *T.ImIconeDocumento->Picture(), false);
}

void MudaArquivo(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Itens(Tela, "Documentos");
  if (!Editando(D)) return;
  HabilitaNumeroImagem(Tela);
  if (!ArquivoDeImagem(D.FieldByName("Arquivo").AsString())) {
    D.FieldByName("NumeroImagem").SetAsInteger(0);
    return;
  }
  if (D.FieldByName("NumeroImagem").AsInteger() != 0) return;
  TClientDataSet Outros;
  D.CopiaDadosPara(Outros, false);
  int Maior = 0;
  for (Outros.First(); !Outros.Eof(); Outros.Next())
    Maior = std::max(Maior, Outros.FieldByName("NumeroImagem").AsInteger());
  D.FieldByName("NumeroImagem").SetAsInteger(Maior + 1);
}

void GravouDocumento(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Itens(Tela, "Documentos");
  if (D.IsEmpty() || D.FieldByName("NumeroImagem").AsInteger() == 0) return;
  const int Salvo = D.FieldByName("Pk").AsInteger();
  // Numbered documents by descending number, the saved one first among equals.
  std::vector<std::pair<int, int>> Numerados;  // number, key
  TClientDataSet Copia;
  D.CopiaDadosPara(Copia, true);
  for (Copia.First(); !Copia.Eof(); Copia.Next())
    if (Copia.FieldByName("NumeroImagem").AsInteger() != 0)
      Numerados.emplace_back(Copia.FieldByName("NumeroImagem").AsInteger(), Copia.FieldByName("Pk").AsInteger());
  std::stable_sort(Numerados.begin(), Numerados.end(), [Salvo](const auto& A, const auto& B) {
    if (A.first != B.first) return A.first > B.first;
    return A.second == Salvo && B.second != Salvo;
  });
  std::map<int, int> Novos;
  int N = static_cast<int>(Numerados.size());
  for (const auto& [Numero, Pk] : Numerados) {
    if (Pk == Salvo) {
      if (Numero == N) --N;
      continue;
    }
    Novos[Pk] = N--;
  }
  for (const auto& [Pk, Numero] : Novos) {
    if (!D.Locate("Pk", {TValor::Inteiro32(Pk)}, 0) || D.FieldByName("NumeroImagem").AsInteger() == Numero) continue;
    D.Edit();
    D.FieldByName("NumeroImagem").SetAsInteger(Numero);
    D.Post();
  }
  D.Locate("Pk", {TValor::Inteiro32(Salvo)}, 0);
}

void EscolheArquivoDocumento(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Itens(Tela, "Documentos");
  if (!Editando(D)) return;
  TOpenDialog Dialogo(&Tela);
  Dialogo.Title = "Arquivo";
  Dialogo.FileName = D.FieldByName("Arquivo").AsString();
  if (Dialogo.Execute()) D.FieldByName("Arquivo").SetAsString(Dialogo.FileName);
}

void AbreDocumento(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Itens(Tela, "Documentos");
  if (D.IsEmpty() || Editando(D)) return;
  const std::string Arquivo = Utf8::Apara(D.FieldByName("Arquivo").AsString());
  std::error_code Erro;
  if (Arquivo.empty() || !std::filesystem::exists(Arquivo, Erro)) {
    Mensagem("Arquivo não localizado.", 2);
    return;
  }
  if (!AbreComProgramaDoSistema(Arquivo))
    Mensagem("Arquivo não pode ser aberto: arquivos executáveis e atalhos não são abertos pelo sistema.", 2);
}

void EnviaDocumentoPorEmail(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Itens(Tela, "Documentos");
  if (D.IsEmpty() || Editando(D)) return;
  ChamaEnviaEmail("", "", "", D.FieldByName("Descricao").AsString(), "", D.FieldByName("Arquivo").AsString(), false);
}

// Processing inputs.
void MudaInsumoBeneficiamento(TTelaGenerica& Tela) {
  TKvClientDataSet& I = Itens(Tela, "InsumosBeneficiamento");
  auto Q = Linha("Produtos.CodigoDescricaoDaGrade",
                 I.FieldByName("FK_GradeProduto").AsInteger());
  Copia(I, *Q, {{"CodigoProduto", "CODIGOPRODUTO"}, {"Descricao", "DESCRICAO"}});
}

}  // namespace RegrasCadProdutos
