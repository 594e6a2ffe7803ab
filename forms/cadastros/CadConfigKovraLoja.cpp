#include "forms/cadastros/CadConfigKovraLoja.h"

#include <algorithm>
#include <memory>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomEditCnpjCpf.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibDbCheckBox.h"
#include "Lib/controls/CLibDbRadioGroup.h"
#include "Lib/controls/CLibMemo.h"
#include "Lib/controls/KvInterpretador.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DirectoryDialog.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/printing/FuncoesImpressaoFormulario.h"
#include "forms/cadastros/ConfiguracoesEmpresa.h"
#include "forms/comum/Escopo.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TCadConfigKovraLoja, TForm, )

namespace {

struct TTabelaConfiguracao {
  const char* Tabela;
  const char* Provedor;
};

// The common row first: it is posted first.
constexpr TTabelaConfiguracao Tabelas[] = {
    {"ConfiguracaoComum", "dspConfiguracaoCiomum"},
    {"ConfiguracaoLoja", "dspConfiguracaoLoja"},
    {"ConfiguracaoGeral", "dspConfiguracaoGeral"},
    {"ConfiguracaoPCP", "dspConfiguracaoProducao"},
    {"ConfiguracaoVendas", "dspConfiguracaoVendas"},
    {"ConfiguracaoFaturamento", "dspConfiguracaoFaturamento"},
    {"ConfiguracaoContratos", "dspConfiguracaoContratos"},
    {"ConfiguracaoECF", "dspConfiguracaoECF"},
    {"ConfiguracaoEstoque", "dspConfiguracaoEstoque"},
    {"ConfiguracaoSPED", "dspConfiguracaoSPED"},
    {"ConfiguracaoCompras", "dspConfiguracaoCompras"},
};

struct TFolha {
  const char* Caminho;
  const char* Nome;
};

// The tabs in order; "A / B" is the sub-tab B of A.
constexpr TFolha Folhas[] = {
    {"Geral", "TabGeral"},
    {"Geral / Diversos", "TabDiversos"},
    {"Geral / Clientes", "TabClientes"},
    {"Geral / Produtos", "TabProdutos"},
    {"Geral / Configuração Grade", "TabConfiguracaoGrade"},
    {"Compras", "TabCompras"},
    {"Estoque", "TabEstoque"},
    {"Vendas", "TabVendas"},
    {"Vendas / Geral", "TabVendasGeral"},
    {"Vendas / Orçamento", "TabOrcamento"},
    {"Vendas / Pedido de Venda", "TabPedidoVenda"},
    {"Vendas / Vendedores/Comissão", "TabVendedores"},
    {"Faturamento", "TabFaturamento"},
    {"Retenções", "TabRetencoes"},
    {"DF-e", "TabDFe"},
    {"DF-e / Geral", "TabDFeGeral"},
    {"DF-e / NF-e", "TabNFe"},
    {"DF-e / NFS-e", "TabNFSe"},
    {"DF-e / MDF-e", "TabMDFe"},
    {"DF-e / GNRE", "TabGNRE"},
    {"Produção", "TabProducao"},
    {"Contratos/Locação", "TabContratosLocacao"},
    {"Caixa", "TabCaixa"},
    {"SAT", "TabSAT"},
    {"Tabelas Defaut", "TabTabelasDefaut"},
    {"SPED", "TabSPED"},
    {"Comum", "TabComum"},
};

struct TGrupo {
  const char* Caminho;
  const char* Nome;
  const char* Caption;
};

constexpr TGrupo Grupos[] = {
    {"DF-e / Geral / Proxy", "GbProxy", "Proxy"},
    {"Contratos/Locação / Contratos", "GbContratos", " Contratos "},
    {"Contratos/Locação / Locação", "GbLocacao", " Locação "},
    {"Caixa / Configuração do Código de Barras para Balança", "GbBalanca",
     " Configuração do Código de Barras para Balança "},
    {"SPED / SPED Fiscal", "GbSPEDFiscal", "SPED Fiscal"},
    {"SPED / SPED Contribuições", "GbSPEDContribuicoes", "SPED Contribuições"},
    {"SPED / Dados do Contador", "GbContador", "Dados do Contador"},
    {"Comum / Configuração para envio de Email", "GbEmail", "Configuração para envio de Email"},
};

// The settings whose button beside them picks a folder.
constexpr const char* ColunasPasta[] = {
    "DiretorioNFeArquivosXML",  "DiretorioArquivoDanfe",    "DiretorioNFSeArquivosXML",
    "DiretorioArquivoDANFSe",   "DiretorioMDFeArquivosXML", "DiretorioGNREArquivosXML",
    "DiretorioArquivosXMLEntrada", "DiretorioSchemas",      "DiretorioTabelas",
    "PrefixoDiretorioDFe",
};

// The key settings chosen in a named lookup; some list the rows of the
// edited company rather than the current one's.
struct TLookupChave {
  const char* Coluna;
  const char* Lookup;
  bool EmpresaEditada = false;
};

constexpr TLookupChave LookupsChave[] = {
    {"FK_TabelaPrecoVenda1", "TabelaPrecoVenda"},
    {"FK_TabelaPrecoVenda2", "TabelaPrecoVenda"},
    {"FK_TabelaPrecoECF", "TabelaPrecoVenda"},
    {"FK_CondicaoPagamento", "CondicaoPagamentoReceber"},
    {"FK_ClienteDefaultVenda", "Clientes"},
    {"Fk_UnidadeMedidaDefault", "UnidadeMedida"},
    {"FK_EstoquePadrao", "Estoques"},
    {"FK_MoedaReajuste", "Moedas"},
    {"FK_MoedaCobranca", "Moedas"},
    {"FK_TipoGrade1", "TiposGrade"},
    {"FK_TipoGrade2", "TiposGrade"},
    {"FK_FaseProducaoUnica", "FasesProducao"},
    {"FK_ImagensLogoSAT", "Imagens"},
    {"FK_TipoCodigoBarras", "TipoCodigoBarras"},
    {"FK_OpNotaFiscalOrcamento", "OpNotaSaidaProdutos"},
    {"FK_OpNotaFiscalRemessa", "OpNotaSaidaProdutos"},
    {"FK_OpNotaFiscalDevolucao", "OpNotaSaidaProdutos"},
    {"FK_OpNotaFiscalRemessaLocacao", "OpNotaSaidaProdutos"},
    {"FK_OpNotaFiscalRetornoLocacao", "OpNotaEntradaProdutos"},
    {"FK_OpNotaFiscalLocacao", "OpNotaSaidaServicos"},
    {"Fk_OpNotaFiscalServico", "OpNotaSaidaServicos"},
    {"FK_OpNotaFiscalEntradaOrcamento", "OpNotaSaidaServicos"},
    {"Fk_OpFisEstSaidaMP", "OpFisicaEstoque"},
    {"Fk_OpFisEstEntradaMP", "OpFisicaEstoque"},
    {"Fk_OpFisEstEntradaProdAcabado", "OpFisicaEstoque"},
    {"FK_OpFisEstEntradaResiduos", "OpFisicaEstoque"},
    {"FK_OpFisEstSaidaMP3os", "OpFisicaEstoque"},
    {"FK_OpFisEstEntradaMP3os", "OpFisicaEstoque"},
    {"FK_OpFisicaEstoqueECF", "OpFisicaEstoqueSaida"},
    {"FK_OpFisicaEstoqueRequisicao", "OpFisicaEstoqueSaida"},
    {"FK_OpFisicaEstoqDevolucaoVenda", "OpFisicaEstoqueEntrada"},
    {"FK_OpFisicaEstoqDevolDefeito", "OpFisicaEstoqueEntrada"},
    {"Fk_OpFisicaEstoqueSaida", "OpFisicaEstoqueSaidaDoEstoque"},
    {"FK_OpFisicaEstoqueEntrada", "OpFisicaEstoqueEntradaDoEstoque"},
    {"FK_SerieNotaCaixa", "SerieNotaProdutos", true},
    {"FK_SerieNotaServico", "SerieNotaServicos", true},
    {"FK_SerieNotaLocacao", "SerieNotaServicos", true},
    {"FK_SerieMDFe", "SerieMDFe", true},
    {"Fk_ContaCorrente", "ContasCorrentesBanco", true},
    {"FK_ContaCorrenteSangria", "ContasCorrentesBanco", true},
    {"FK_CarteiraContaCorrente", "CarteirasDaConta", true},
    {"Fk_HistoricoLocacao", "HistoricosEmpresa", true},
    {"FK_IntegradorMarketplace", "IntegradorMarketplace", true},
    {"FK_Historico", "HistoricosReceber"},
    {"FK_FormulaPrecoNaVenda", "FormulasPrecoVenda"},
    {"FK_RATEIOAREASEMPRESACAIXA", "RateioAreasCaixa"},
    {"FK_GradeProdutoDevolucao", "GradeProdutoDevolucao"},
    {"Fk_GradeProdutoLocacao", "ServicosLocacao"},
    {"FK_SituacaoEntidades", "SituacaoEntidades"},
    {"Fk_TipoCalculoICMSDefault", "TipoCalculoIcms"},
    {"FK_TipoFreteVenda", "TipoFrete"},
    {"FK_TipoContribuinteIPI", "TipoContribuinteIPI"},
    {"CodigoMunicipioContador", "MunicipiosCorreio"},
};

// The grid items whose extra button opens their product.
constexpr const char* ColunasItemGrade[] = {"FK_GradeProdutoDevolucao", "Fk_GradeProdutoLocacao"};

const TLookupChave* LookupDaColuna(const std::string& Coluna) {
  for (const TLookupChave& L : LookupsChave)
    if (Coluna == L.Coluna) return &L;
  return nullptr;
}

constexpr const char* ColunasCasasDecimais[] = {"CasasDecimaisValores", "CasasDecimaisQtdeEntrada",
                                                "CasasDecimaisQtdeSaida"};

// The names a product formula may use.
constexpr const char* IdentificadoresFormula[] = {
    "CODIGOPRODUTO",         "CODIGOBARRA",          "REFERENCIAPRODUTO",       "CODIGOPRODUTOCLIENTE",
    "DESCRICAOPRODUTO",      "NUMEROPEDIDOVENDA",    "NUMEROPEDIDOCLIENTE",     "CODIGOORDEMPRODUCAO",
    "CODIGOPEDIDOCOMPRAITEM", "LOTESPRODUTO",        "NUMEROSSERIEPRODUTO",     "INUMEROSSERIECOMDENTIFICADOR",
    "PERCENTUALTOTALIMPOSTOS", "VALORTOTALIMPOSTOS", "CODIGOFCI",               "PERCCONTEUDOIMPORTACAO",
    "BASEFCPST",             "VALORFCPST",           "BASEICMSSTANTERIOR",      "VALORICMSSTANTERIOR",
    "BASEFCPSTANTERIOR",     "VALORFCPSTANTERIOR",
};

struct TLinhaFormula {
  const char* Nome;
  const char* Caption;
  const char* Linha;
};

constexpr TLinhaFormula LinhasFormula[] = {
    {"MiTotalImpostos", "Mensagem Total de Impostos",
     "If(ValorTotalImpostos = 0, \"\", \"Valor Aproximado dos Impostos R$ \" || StrCurrency(ValorTotalImpostos) || "
     "\" (\" || StrCurrency(PercentualTotalImpostos) || \"%). Fonte IBPT.\")"},
    {"MiDadosFCI", "Mensagem Dados da FCI",
     "If(CodigoFCI = \"\", \"\", \"Resolução do Senado Federal nº 13/2012, Número da FCI: \" || CodigoFCI)"},
    {"MiLoteProdutos", "Lote dos Produtos", "IF(LotesProduto = \"\", \"\", LotesProduto)"},
    {"MiNumeroSerie", "Número de Série dos Produtos", "IF(NumerosSerieProduto = \"\", \"\", NumerosSerieProduto)"},
    {"MiIcmsSTAnterior", "ICMS ST Retido Anteriormente",
     "If(ValorIcmsSTAnterior = 0, \"\",\"ICMS Retido Anteriormente por ST - Base de Calculo: \" || "
     "StrCurrency(BaseIcmsSTAnterior) || \" Valor ICMS ST: \" || StrCurrency(ValorIcmsSTAnterior))"},
    {"MiFCPST", "Mensagem FCP-ST",
     "If(ValorFCPST = 0, \"\", \"Valor FCP-ST R$ \"|| StrCurrency(ValorFCPST) || \".\")"},
};

// The preset sending servers: only the host, the port 587 and the two flags
// are filled; the account, the sender and the password stay as typed.
struct TServidorEmail {
  const char* Nome;  // empty: a separator
  const char* Caption;
  const char* Host;
  const char* SSL;
  const char* TLS;
};

constexpr TServidorEmail ContasEmail[] = {
    {"MiEmailOutlook", "Configurar email - Outlook", "smtp.office365.com", "N", "S"},
    {"MiEmailGmail", "Configurar email - GMAIL", "smtp.gmail.com", "N", "S"},
    {"MiEmailSendinBlue", "Configurar email - SendinBlue", "smtp-relay.sendinblue.com", "N", "N"},
    {"", "-", "", "", ""},
    {"MiEmailAolEmpresarial", "Configurar email - AOL (Somente para KovraEmpresarial)", "smtp.aol.com", "S", "S"},
    {"MiEmailAolCFe", "Configurar email - AOL (Somente para KovraCFe)", "smtp.aol.com", "S", "S"},
    {"MiEmailYahooEmpresarial", "Configurar email - Yahoo (Somente para KovraEmpresarial)", "smtp.mail.yahoo.com",
     "S", "S"},
    {"MiEmailYahooCFe", "Configurar email - Yahoo (Somente para KovraCFe)", "smtp.mail.yahoo.com", "S", "S"},
    {"MiEmailYandexEmpresarial", "Configurar email - Yandex (Somente para KovraEmpresarial)", "smtp.yandex.com",
     "S", "S"},
    {"MiEmailYandexCFe", "Configurar email - Yandex (Somente para KovraCFe)", "smtp.yandex.com", "S", "S"},
};

constexpr int PortaEmail = 587;
constexpr int LarguraCaractere = 7;
constexpr int AlturaAbas = 30;

std::string Maiusculas(const std::string& Texto) { return Utf8::Maiusculas(Texto); }

bool EmEdicaoOuInclusao(const TClientDataSet& D) {
  return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert;
}

bool Mostrada(const TConfiguracaoEmpresa& C) {
  return *C.Pagina && (C.Origem == TOrigemConfiguracao::Formulario || C.Origem == TOrigemConfiguracao::Calculado ||
                       C.Origem == TOrigemConfiguracao::Derivado);
}

// "A / B / C" gives "A / B"; a path of one level gives "".
std::string CaminhoPai(const std::string& Caminho) {
  const size_t P = Caminho.rfind(" / ");
  return P == std::string::npos ? "" : Caminho.substr(0, P);
}

TMenuItem* Item(TPopupMenu& Menu, const std::string& Nome, const std::string& Caption, TNotifyEvent Acao) {
  auto* I = new TMenuItem(&Menu);
  if (!Nome.empty()) I->SetName(Nome);
  I->SetCaption(Caption);
  I->OnClick = std::move(Acao);
  Menu.Items()->Add(I);
  return I;
}

// The right and bottom edges of what the container holds.
void Extensao(const TWinControl& Container, int& Largura, int& Altura) {
  Largura = Altura = 0;
  for (const TControl* C : Container.Controls()) {
    Largura = std::max(Largura, C->Left() + C->Width());
    Altura = std::max(Altura, C->Top() + C->Height());
  }
}

}  // namespace

TCadConfigKovraLoja::TCadConfigKovraLoja(TComponent* AOwner) : TForm(AOwner) {
  SetName("CadConfigKovraLoja");
  SetCaption("Configuração do Sistema");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);

  ShCConfiguracaoLoja.ParentConnection = &DMClient()->SCGeralLoja;
  ShCConfiguracaoLoja.ChildName = "DMConfiguracaoLoja";
  for (const TTabelaConfiguracao& T : Tabelas) {
    TKvClientDataSet& D = DataSetDaTabela(T.Tabela);
    D.RemoteServer = &ShCConfiguracaoLoja;
    D.ProviderName = T.Provedor;
    FFontes.try_emplace(T.Tabela, &D);
    if (&D == &cdsConfiguracaoComum) continue;
    D.BeforeOpen = [this](TClientDataSet& DS) {
      DS.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(FPkEmpresa);
    };
  }
  cdsConfiguracaoComum.CriaCampo("CalcEnvioEmailSenha", TFieldType::ftString, TFieldKind::fkInternalCalc,
                                 TamanhoMaximoCredencial);
  cdsConfiguracaoComum.BeforePost = [](TClientDataSet& DS) {
    DS.FieldByName("EnvioEmailSenha").SetAsString(DS.FieldByName("CalcEnvioEmailSenha").AsString());
  };

  CriaFolhas();
  PoeControles();
  CriaBotoes();
  LigaRegras();
}

// The check boxes see their data sources go before the form's own controls.
TCadConfigKovraLoja::~TCadConfigKovraLoja() {
  for (auto& [Coluna, C] : FControles) {
    C.Controle->OnClick = nullptr;
    C.Controle->OnExit = nullptr;
    C.Controle->OnEnter = nullptr;
  }
}

std::vector<TKvClientDataSet*> TCadConfigKovraLoja::DataSets() {
  std::vector<TKvClientDataSet*> Lista;
  for (const TTabelaConfiguracao& T : Tabelas) Lista.push_back(&DataSetDaTabela(T.Tabela));
  return Lista;
}

TKvClientDataSet& TCadConfigKovraLoja::DataSetDaTabela(const std::string& Tabela) {
  TKvClientDataSet* const Lista[] = {&cdsConfiguracaoComum,       &cdsConfiguracaoKovraLoja, &cdsConfiguracaoGeral,
                                     &cdsConfiguracaoProducao,    &cdsConfiguracaoVendas,    &cdsConfiguracaoFaturamento,
                                     &cdsConfiguracaoContratos,   &cdsConfiguracaoECF,       &cdsConfiguracaoEstoque,
                                     &cdsConfiguracaoSPED,        &cdsConfiguracaoCompras};
  for (size_t I = 0; I < std::size(Tabelas); ++I)
    if (Tabela == Tabelas[I].Tabela) return *Lista[I];
  throw std::logic_error("Tabela de configuração desconhecida: " + Tabela);
}

TDataSource& TCadConfigKovraLoja::FonteDaTabela(const std::string& Tabela) { return FFontes.at(Tabela); }

TWinControl* TCadConfigKovraLoja::ControleDaColuna(const std::string& Coluna) const {
  const auto I = FControles.find(Maiusculas(Coluna));
  return I == FControles.end() ? nullptr : I->second.Controle;
}

TTabSheet* TCadConfigKovraLoja::Folha(const std::string& Caminho) const {
  const auto I = FFolhas.find(Caminho);
  return I == FFolhas.end() ? nullptr : I->second;
}

void TCadConfigKovraLoja::CriaFolhas() {
  PageControl = Cria<TPageControl>(*this, "PageControl");
  PageControl->SetParent(this);
  std::map<std::string, TPageControl*> Abas{{"", PageControl}};
  for (const TFolha& F : Folhas) {
    const std::string Pai = CaminhoPai(F.Caminho);
    TPageControl*& Dono = Abas[Pai];
    if (!Dono) {
      Dono = Cria<TPageControl>(*this, std::string("PageControl") + (FFolhas.at(Pai)->Name().c_str() + 3));
      Dono->SetParent(FFolhas.at(Pai));
    }
    auto* Folha = Cria<TTabSheet>(*this, F.Nome);
    Folha->SetPageControl(Dono);
    Folha->SetCaption(Pai.empty() ? F.Caminho : std::string(F.Caminho).substr(Pai.size() + 3));
    FFolhas[F.Caminho] = Folha;
  }
  for (const TGrupo& G : Grupos) {
    auto* Grupo = Cria<TGroupBox>(*this, G.Nome);
    Grupo->SetCaption(G.Caption);
    Grupo->SetParent(FFolhas.at(CaminhoPai(G.Caminho)));
    FGrupos[G.Caminho] = Grupo;
  }
}

TWinControl* TCadConfigKovraLoja::CriaControle(const TConfiguracaoEmpresa& C) {
  TDataSource& Fonte = FonteDaTabela(C.Tabela);
  const std::string Coluna = C.Coluna;
  TWinControl* Controle = nullptr;
  int Caracteres = 10;
  if (C.SimNao) {
    auto* E = Cria<TKvDbCheckBox>(*this, "DBCK" + Coluna);
    E->SetCaption(C.Legenda);
    E->AtribuiDataSource(&Fonte);
    E->AtribuiDataField(Coluna);
    Caracteres = static_cast<int>(Utf8::Tamanho(C.Legenda)) + 3;
    Controle = E;
  } else if (!C.Opcoes.empty()) {
    auto* E = Cria<TKvDbRadioGroup>(*this, "DBRG" + Coluna);
    std::vector<std::string> Itens, Valores;
    Caracteres = 0;
    for (const TOpcaoConfiguracao& O : C.Opcoes) {
      Itens.push_back(C.CodigoAntesDoTraco ? std::string(O.Codigo) + " - " + O.Legenda : O.Legenda);
      Valores.push_back(O.Codigo);
      Caracteres = std::max(Caracteres, static_cast<int>(Utf8::Tamanho(Itens.back())) + 5);
    }
    E->SetItems(Itens);
    E->SetValues(Valores);
    E->SetHeight(20 * static_cast<int>(Itens.size()) + 20);
    E->AtribuiDataSource(&Fonte);
    E->AtribuiDataField(Coluna);
    Controle = E;
  } else if (C.Tipo == TTipoConfiguracao::Texto && C.Tamanho > 200 && !C.Credencial) {
    auto* E = Cria<TKvDbMemo>(*this, "DBMM" + Coluna);
    E->AtribuiDataSource(&Fonte);
    E->AtribuiDataField(Coluna);
    E->SetHeight(80);
    Caracteres = 70;
    Controle = E;
  } else if (const TLookupChave* Lookup = LookupDaColuna(Coluna)) {
    auto* E = Cria<TKvDbLookupComboBox>(*this, "DBLC" + Coluna);
    ConfiguraLookup(*E, ProcuraLookup(Lookup->Lookup));
    E->AtribuiDataSource(&Fonte);
    E->AtribuiDataField(Coluna);
    Caracteres = 40;
    Controle = E;
  } else if (C.Tipo == TTipoConfiguracao::Data) {
    auto* E = Cria<TKvDbEditDate>(*this, "DBED" + Coluna);
    E->SetAnoQuatroCasa(true);
    E->AtribuiDataSource(&Fonte);
    E->AtribuiDataField(Coluna);
    Caracteres = 12;
    Controle = E;
  } else if (C.Tipo == TTipoConfiguracao::Texto) {
    auto* E = Cria<TKvDbEditChar>(*this, "DBED" + Coluna);
    const int Tamanho = C.Credencial ? TamanhoMaximoCredencial
                        : C.MaximoDigitado ? C.MaximoDigitado
                        : C.Tamanho        ? C.Tamanho
                                           : TamanhoTextoPadrao;
    E->SetMaxLength(Tamanho);
    if (C.Credencial || C.Origem == TOrigemConfiguracao::Calculado) E->SetPasswordChar(U'*');
    if (*C.Mascara) E->AtribuiPicture(C.Mascara);
    if (C.Mascara == std::string_view(PictureCnpj)) E->SetCharCase(ecUpperCase);
    E->AtribuiDataSource(&Fonte);
    E->AtribuiDataField(Coluna);
    Caracteres = std::min(std::max(Tamanho, 4), 50);
    Controle = E;
  } else {
    auto* E = Cria<TKvDbEditNum>(*this, "DBED" + Coluna);
    if (*C.Mascara) E->AtribuiPicture(C.Mascara);
    else if (C.Tipo == TTipoConfiguracao::Chave || C.Tipo == TTipoConfiguracao::Inteiro) E->AtribuiPicture("999999999");
    else if (C.Tipo == TTipoConfiguracao::Smallint) E->AtribuiPicture("9999");
    else
      E->AtribuiPicture(std::string(static_cast<size_t>(std::max(C.Tamanho - C.Escala, 1)), '9') +
                        (C.Escala ? "," + std::string(static_cast<size_t>(C.Escala), '9') : ""));
    E->AtribuiDataSource(&Fonte);
    E->AtribuiDataField(Coluna);
    Caracteres = static_cast<int>(E->Picture().size()) + 2;
    Controle = E;
  }
  if (C.Origem == TOrigemConfiguracao::Derivado) Controle->SetEnabled(false);
  Controle->SetWidth(Caracteres * LarguraCaractere + 8);
  FControles[Maiusculas(Coluna)] = {&C, Controle, &DataSetDaTabela(C.Tabela)};
  return Controle;
}

void TCadConfigKovraLoja::PoeControles() {
  // Each container's settings in catalogue order.
  std::map<std::string, std::vector<const TConfiguracaoEmpresa*>> PorCaminho;
  for (const TConfiguracaoEmpresa& C : ConfiguracoesEmpresa())
    if (Mostrada(C)) PorCaminho[C.Pagina].push_back(&C);

  const auto Poe = [this](TWinControl& Container, const std::vector<const TConfiguracaoEmpresa*>& Lista,
                          const std::vector<TGroupBox*>& GruposDentro) {
    size_t Rotulo = 0;
    for (const TConfiguracaoEmpresa* C : Lista)
      if (!C->SimNao) Rotulo = std::max(Rotulo, Utf8::Tamanho(C->Legenda));
    TDisposicao Disposicao(Container, std::min(static_cast<int>(Rotulo), 48) * LarguraCaractere + 8, 8, 6);
    if (dynamic_cast<TGroupBox*>(&Container)) Disposicao.Linha();
    bool CaixaSozinha = false;
    for (const TConfiguracaoEmpresa* C : Lista) {
      TWinControl* Controle = CriaControle(*C);
      // Check boxes two by row.
      if (!(C->SimNao && CaixaSozinha)) Disposicao.Linha();
      CaixaSozinha = C->SimNao && !CaixaSozinha;
      if (C->SimNao) {
        Disposicao.Campo("", *Controle, 380);
        continue;
      }
      TLabel* Legenda = Disposicao.Campo(C->Legenda, *Controle);
      Legenda->SetName("Lb" + std::string(C->Coluna));
      const std::string Coluna = C->Coluna;
      if (std::find_if(std::begin(ColunasPasta), std::end(ColunasPasta),
                       [&](const char* P) { return Coluna == P; }) != std::end(ColunasPasta)) {
        auto* Botao = Cria<TButton>(*this, "BtnPasta" + Coluna);
        Botao->SetCaption("...");
        Botao->OnClick = [this, Coluna](TComponent*) { EscolhePasta(Coluna); };
        Disposicao.Campo("", *Botao, 25);
      } else if (Coluna == "FormulaDescricaoProduto") {
        BtnValidaFormula = Cria<TButton>(*this, "BtnValidaFormula");
        BtnValidaFormula->SetCaption("Valida Fórmula");
        Disposicao.Campo("", *BtnValidaFormula, 100);
      } else if (Coluna == "ArquivoLogoNFe") {
        BtnLogo = Cria<TButton>(*this, "BtnLogo");
        BtnLogo->SetCaption("...");
        Disposicao.Campo("", *BtnLogo, 25);
      } else if (Coluna == "NumeroCertificadoDigital") {
        BtnCertificado = Cria<TButton>(*this, "BtnCertificado");
        BtnCertificado->SetCaption("...");
        BtnCertificado->SetEnabled(false);
        BtnCertificado->SetHint("O certificado digital é o arquivo PKCS#12 indicado na configuração da estação.");
        BtnCertificado->SetShowHint(true);
        Disposicao.Campo("", *BtnCertificado, 25);
      }
    }
    if (&Container == FGrupos.at("Comum / Configuração para envio de Email")) {
      BtnConfiguraEmail = Cria<TButton>(*this, "BtnConfiguraEmail");
      BtnConfiguraEmail->SetCaption("Configura email fornecido pela Kovra System");
      Disposicao.Linha().Campo("", *BtnConfiguraEmail, 300);
    }
    if (Container.Name() == "TabConfiguracaoGrade") {
      LbExemploDescricaoGrade = Cria<TLabel>(*this, "LbExemploDescricaoGrade");
      LbExemploDenominacaoGrade = Cria<TLabel>(*this, "LbExemploDenominacaoGrade");
      Disposicao.Linha().Campo("Exemplo Descrição", *LbExemploDescricaoGrade, 400);
      Disposicao.Linha().Campo("Exemplo Denominação", *LbExemploDenominacaoGrade, 400);
    }
    for (TGroupBox* G : GruposDentro) Disposicao.Linha().Campo("", *G);
    int Largura = 0, Altura = 0;
    Extensao(Container, Largura, Altura);
    return std::pair{Largura, Disposicao.Altura()};
  };

  // The groups first: the sheets place them as they are.
  for (const TGrupo& G : Grupos) {
    TGroupBox& Grupo = *FGrupos.at(G.Caminho);
    const auto [Largura, Altura] = Poe(Grupo, PorCaminho[G.Caminho], {});
    Grupo.SetWidth(Largura + 8);
    Grupo.SetHeight(Altura + 8);
  }
  int LarguraMaxima = 0, AlturaMaxima = 0;
  for (const TFolha& F : Folhas) {
    std::vector<TGroupBox*> Dentro;
    for (const TGrupo& G : Grupos)
      if (CaminhoPai(G.Caminho) == F.Caminho) Dentro.push_back(FGrupos.at(G.Caminho));
    const auto [Largura, Altura] = Poe(*FFolhas.at(F.Caminho), PorCaminho[F.Caminho], Dentro);
    LarguraMaxima = std::max(LarguraMaxima, Largura + 16);
    AlturaMaxima = std::max(AlturaMaxima, Altura);
  }
  // The sub-tabs take the sheets' room inside their tab.
  for (int I = 0; I < PageControl->PageCount(); ++I)
    for (TControl* C : PageControl->Pages(I)->Controls())
      if (auto* Sub = dynamic_cast<TPageControl*>(C)) Sub->SetBounds(4, 4, LarguraMaxima, AlturaMaxima + AlturaAbas);
  PageControl->SetBounds(4, 4, LarguraMaxima + 16, AlturaMaxima + 2 * AlturaAbas + 12);
}

void TCadConfigKovraLoja::CriaBotoes() {
  PmFormula = Cria<TPopupMenu>(*this, "PmFormula");
  for (const TLinhaFormula& L : LinhasFormula) {
    const std::string Linha = L.Linha;
    Item(*PmFormula, L.Nome, L.Caption, [this, Linha](TComponent*) { AcrescentaFormula(Linha); });
  }
  ControleDaColuna("FormulaDescricaoProduto")->SetPopupMenu(PmFormula);

  PmConfiguraEmail = Cria<TPopupMenu>(*this, "PmConfiguraEmail");
  for (const TServidorEmail& C : ContasEmail) {
    const TServidorEmail Conta = C;
    Item(*PmConfiguraEmail, C.Nome, C.Caption,
         *C.Nome ? TNotifyEvent([this, Conta](TComponent*) { AplicaContaEmail(Conta.Host, Conta.SSL, Conta.TLS); })
                 : TNotifyEvent());
  }
  BtnConfiguraEmail->OnClick = [this](TComponent*) {
    PmConfiguraEmail->Popup(BtnConfiguraEmail->Left(), BtnConfiguraEmail->Top() + BtnConfiguraEmail->Height());
  };

  const int Topo = PageControl->Top() + PageControl->Height() + 8;
  const int Direita = PageControl->Left() + PageControl->Width();
  BtnConfirma = Cria<TButton>(*this, "BtnConfirma");
  BtnConfirma->SetParent(this);
  BtnConfirma->SetCaption("&Confirma");
  BtnConfirma->SetBounds(Direita - 190, Topo, 90, 25);
  BtnConfirma->OnClick = [this](TComponent*) { Confirma(); };
  BtnCancela = Cria<TButton>(*this, "BtnCancela");
  BtnCancela->SetParent(this);
  BtnCancela->SetCaption("C&ancela");
  BtnCancela->SetCancel(true);
  BtnCancela->SetBounds(Direita - 90, Topo, 90, 25);
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  SetClientWidth(Direita + 4);
  SetClientHeight(Topo + 33);

  OnCloseQuery = [this](TComponent*, bool& PodeFechar) {
    if (FConfirmado) return;
    PodeFechar = Mensagem("Deseja Cancelar Operação ?", 3, bmNao) == mrYes;
    if (!PodeFechar) return;
    for (TKvClientDataSet* D : DataSets()) {
      D->Cancel();
      D->CancelUpdates();
    }
  };
}

// The default stock's lookup first takes what was typed in it; its stock
// then filters the stock operations.
void TCadConfigKovraLoja::LigaOperacoesDoEstoque() {
  auto& Estoque = static_cast<TKvDbLookupComboBox&>(*ControleDaColuna("FK_EstoquePadrao"));
  for (const char* Coluna : {"Fk_OpFisicaEstoqueSaida", "FK_OpFisicaEstoqueEntrada"}) {
    auto& Operacao = static_cast<TKvDbLookupComboBox&>(*ControleDaColuna(Coluna));
    Operacao.OnBeforeAtivaSelect = [this, &Estoque, &Operacao](TComponent*) {
      Estoque.AtualizaRegistro();
      const TField* Chave = cdsConfiguracaoEstoque.FindField("FK_EstoquePadrao");
      Operacao.Params.ParamByName("FK_ESTOQUE").Value =
          !Chave || Chave->IsNull() ? TValor() : TValor::Inteiro32(Chave->AsInteger());
    };
  }
}

// The wallet's account is not stored: it chooses which wallets are listed.
void TCadConfigKovraLoja::LigaContaECarteira() {
  auto& Conta = static_cast<TKvDbLookupComboBox&>(*ControleDaColuna("Fk_ContaCorrente"));
  auto& Carteira = static_cast<TKvDbLookupComboBox&>(*ControleDaColuna("FK_CarteiraContaCorrente"));
  Conta.SetEnabled(true);
  Carteira.OnBeforeAtivaSelect = [this, &Conta, &Carteira](TComponent*) {
    Conta.AtualizaRegistro();
    // Also asked while the form is torn down, its datasets never opened.
    const TField* Chave = cdsConfiguracaoFaturamento.FindField("Fk_ContaCorrente");
    Carteira.Params.ParamByName("FK_CONTACORRENTE").Value =
        !Chave || Chave->IsNull() ? TValor() : TValor::Inteiro32(Chave->AsInteger());
  };
  Conta.OnEnter = [this](TComponent*) { FValorAoEntrar = Valor("Fk_ContaCorrente"); };
  Conta.OnExit = [this, &Conta, &Carteira](TComponent*) {
    Conta.AtualizaRegistro();
    const std::string Escolhida = Utf8::Apara(Valor("FK_CarteiraContaCorrente"));
    if (Valor("Fk_ContaCorrente") == FValorAoEntrar || Escolhida.empty() || Escolhida == "0") return;
    Mensagem("Informe o Código da Carteira novamente.", 2);
    Carteira.AtualizaExibicao();
  };
}

// The grid items are of the products of the current company or its group;
// the extra button opens the item's product and takes back the item picked.
void TCadConfigKovraLoja::LigaItensGrade() {
  for (const char* Coluna : ColunasItemGrade) {
    auto& Item = static_cast<TKvDbLookupComboBox&>(*ControleDaColuna(Coluna));
    AtribuiParamsEscopo(Item.Params, TEscopoEmpresa::Grupo);
    Item.OnClickBtnAdicional = [this, Coluna](TComponent*, int& Chave) {
      const TField& Atual = FControles.at(Maiusculas(Coluna)).DataSet->FieldByName(Coluna);
      int Produto = 0;
      if (!Atual.IsNull()) {
        auto Consulta = ConsultaTela("Cadastros.ProdutoDaGrade");
        Consulta->Params.ParamByName("PK").Value = TValor::Inteiro32(Atual.AsInteger());
        Consulta->Abre();
        if (!Consulta->IsEmpty()) Produto = Consulta->Fields(0).AsInteger();
      }
      Chave = AbreRotinaNomeada("AbreCadProdutos", this, {Produto, 1});
    };
  }
}

void TCadConfigKovraLoja::LigaRegras() {
  for (TKvClientDataSet* D : DataSets())
    D->AfterInsert = [this, D](TClientDataSet&) { NovaLinha(*D); };

  const auto NoClique = [this](const std::string& Coluna, std::function<void()> Regra) {
    auto* Caixa = static_cast<TKvDbCheckBox*>(ControleDaColuna(Coluna));
    Caixa->OnClick = [Regra = std::move(Regra)](TComponent*) { Regra(); };
  };
  NoClique("GradeProduto", [this] { AplicaDependencias(); });
  LigaOperacoesDoEstoque();
  NoClique("LimitaPrecoVendaPeloCusto", [this] { AplicaDependentes("LimitaPrecoVendaPeloCusto", {"AcrescimoSobrePrecoCusto"}); });
  NoClique("PrazoEntregaSaida", [this] {
    AplicaDependentes("PrazoEntregaSaida", {"SabadoUtilEntrega", "DomingoUtilEntrega", "UsaConfirmacaoEntrega"});
  });
  NoClique("PrazoEntregaEntrada", [this] {
    AplicaDependentes("PrazoEntregaEntrada", {"SabadoUtilRecebimento", "DomingoUtilRecebimento"});
  });
  NoClique("ReativarClientesAutomaticamente",
           [this] { AplicaDependentes("ReativarClientesAutomaticamente", {"ReativarClientesOrcamento"}); });
  NoClique("ApropEstoqueCentroCusto",
           [this] { AplicaDependentes("ApropEstoqueCentroCusto", {"ApropEstoquePorItemCompra"}); });
  NoClique("LancarProdutoRepetidoNotaPedido", [this] {
    if (EmEdicaoOuInclusao(cdsConfiguracaoKovraLoja))
      AplicaDependentes("LancarProdutoRepetidoNotaPedido", {"AgrupaProdutoRepetidoNotaPedido", "PedidoCompraNaNFe"});
  });
  NoClique("UsaAcrescimoNoCaixa", [this] {
    if (EmEdicaoOuInclusao(cdsConfiguracaoECF))
      AplicaDependentes("UsaAcrescimoNoCaixa", {"PercAcrescimoPadraoNoCaixa"});
  });
  for (const char* Coluna : {"DescrTipoAtributoGrade", "TipoAtributoGradeUsaReduzida", "DescrAtributoGrade",
                             "AtributoGradeUsaReduzida", "DescrTipoAtributoGradeReduzida", "DescrAtributoGradeReduzida"})
    NoClique(Coluna, [this] { MostraExemplosGrade(); });

  for (const char* Coluna : ColunasCasasDecimais) {
    const std::string Nome = Coluna;
    ControleDaColuna(Nome)->OnExit = [this, Nome](TComponent*) {
      if (!ValidaCasasDecimais(Nome)) MantemFoco();
    };
  }
  for (const char* Coluna : {"FormulaDescricaoProduto", "MsgFimCupomFiscal"}) {
    const std::string Nome = Coluna;
    ControleDaColuna(Nome)->OnExit = [this, Nome](TComponent*) {
      if (!ValidaFormula(Nome)) MantemFoco();
    };
  }
  BtnValidaFormula->OnClick = [this](TComponent*) {
    ValidaFormula("FormulaDescricaoProduto");
    FocusControl(ControleDaColuna("FormulaDescricaoProduto"));
  };
  TWinControl* Serie = ControleDaColuna("FK_SerieNotaCaixa");
  Serie->OnExit = [this, Serie](TComponent*) {
    static_cast<TKvDbLookupComboBox*>(Serie)->AtualizaRegistro();
    if (!ValidaSerieNota()) MantemFoco();
  };
  TWinControl* Cep = ControleDaColuna("CEPContador");
  Cep->OnEnter = [this](TComponent*) { FValorAoEntrar = Valor("CEPContador"); };
  Cep->OnExit = [this](TComponent*) {
    const std::string Novo = Valor("CEPContador");
    if (Novo == FValorAoEntrar || !EmEdicaoOuInclusao(cdsConfiguracaoSPED)) return;
    PreencheEnderecoCep(Novo, cdsConfiguracaoSPED, "EnderecoContador", "BairroContador", "",
                        "CodigoMunicipioContador", nullptr);
  };
  LigaContaECarteira();
  LigaItensGrade();
  BtnLogo->OnClick = [this](TComponent*) { EscolheLogo(); };
}

void TCadConfigKovraLoja::Abre(int PkEmpresa) {
  FPkEmpresa = PkEmpresa ? PkEmpresa : KvAmbiente().PkEmpresa();
  for (const TLookupChave& L : LookupsChave)
    if (L.EmpresaEditada)
      static_cast<TKvDbLookupComboBox&>(*ControleDaColuna(L.Coluna)).Params.ParamByName("FK_EMPRESAS").Value =
          TValor::Inteiro32(FPkEmpresa);
  for (TKvClientDataSet* D : DataSets()) {
    D->Close();
    D->FetchParams();
    D->Abre();
  }
}

void TCadConfigKovraLoja::NovaLinha(TKvClientDataSet& D) {
  if (&D != &cdsConfiguracaoComum) {
    D.FieldByName("PK").SetAsInteger(LeGenerator("G_CONFIGURACAOEMPRESA"));
    D.FieldByName("FK_EMPRESAS").SetAsInteger(FPkEmpresa);
    return;
  }
  D.FieldByName("PK").SetAsInteger(1);
  D.FieldByName("CalculaPartilhaIcms").SetAsString("S");
  D.FieldByName("EnvioEmailUsaSSL").SetAsString("N");
  D.FieldByName("EnvioEmailUsaTLS").SetAsString("N");
}

void TCadConfigKovraLoja::EmEdicao() {
  for (TKvClientDataSet* D : DataSets()) {
    if (EmEdicaoOuInclusao(*D)) continue;
    if (D->IsEmpty()) {
      D->Append();
      continue;
    }
    D->Edit();
    if (D == &cdsConfiguracaoComum)
      D->FieldByName("CalcEnvioEmailSenha").SetAsString(Utf8::Apara(D->FieldByName("EnvioEmailSenha").AsString()));
  }
}

void TCadConfigKovraLoja::DoShow() {
  EmEdicao();
  AplicaDependencias();
  MostraExemplosGrade();
  TForm::DoShow();
  if (TWinControl* Primeiro = ControleDaColuna("PesqListaSaldoEstoqInicioExpr")) {
    PageControl->SetActivePage(FFolhas.at("Geral"));
    FFolhas.at("Geral / Diversos")->PageControl()->SetActivePage(FFolhas.at("Geral / Diversos"));
    SetActiveControl(Primeiro);
  }
}

bool TCadConfigKovraLoja::Marcado(const std::string& Coluna) const {
  const auto* Caixa = dynamic_cast<const TKvDbCheckBox*>(ControleDaColuna(Coluna));
  return Caixa && Caixa->Checked();
}

std::string TCadConfigKovraLoja::Valor(const std::string& Coluna) const {
  const TControleConfiguracao& C = FControles.at(Maiusculas(Coluna));
  if (auto* Edit = dynamic_cast<TCustomEdit*>(C.Controle)) return Edit->Text();
  return C.DataSet->FieldByName(Coluna).AsString();
}

void TCadConfigKovraLoja::AtribuiColuna(const std::string& Coluna, const std::string& Novo) {
  const TControleConfiguracao& C = FControles.at(Maiusculas(Coluna));
  if (!EmEdicaoOuInclusao(*C.DataSet)) return;
  TField& Campo = C.DataSet->FieldByName(Coluna);
  if (Campo.AsString() != Novo) Campo.SetAsString(Novo);
}

void TCadConfigKovraLoja::AplicaDependentes(const std::string& Mestre, const std::vector<std::string>& Dependentes) {
  const bool Ligado = Marcado(Mestre);
  // The master's click is written first, so that the row keeps it.
  AtribuiColuna(Mestre, Ligado ? "S" : "N");
  for (const std::string& Coluna : Dependentes) {
    TWinControl* Controle = ControleDaColuna(Coluna);
    Controle->SetEnabled(Ligado);
    if (Ligado) continue;
    AtribuiColuna(Coluna, FControles.at(Maiusculas(Coluna)).Configuracao->SimNao ? "N" : "0");
  }
}

void TCadConfigKovraLoja::AplicaDependencias() {
  FFolhas.at("Geral / Configuração Grade")->SetTabVisible(Marcado("GradeProduto"));
  AplicaDependentes("LimitaPrecoVendaPeloCusto", {"AcrescimoSobrePrecoCusto"});
  AplicaDependentes("PrazoEntregaSaida", {"SabadoUtilEntrega", "DomingoUtilEntrega", "UsaConfirmacaoEntrega"});
  AplicaDependentes("PrazoEntregaEntrada", {"SabadoUtilRecebimento", "DomingoUtilRecebimento"});
  AplicaDependentes("ReativarClientesAutomaticamente", {"ReativarClientesOrcamento"});
  AplicaDependentes("ApropEstoqueCentroCusto", {"ApropEstoquePorItemCompra"});
}

void TCadConfigKovraLoja::MostraExemplosGrade() {
  std::string Descricao = "PRODUTO EXEMPLO MODELO 1234";
  if (Marcado("DescrTipoAtributoGrade")) Descricao += Marcado("TipoAtributoGradeUsaReduzida") ? " TAM" : " TAMANHO";
  if (Marcado("DescrAtributoGrade")) Descricao += Marcado("AtributoGradeUsaReduzida") ? " M" : " MEDIO";
  std::string Denominacao = "PRODUTO EXEMPLO MOD.1234";
  if (Marcado("DescrTipoAtributoGradeReduzida")) Denominacao += " TAM";
  if (Marcado("DescrAtributoGradeReduzida")) Denominacao += " M";
  LbExemploDescricaoGrade->SetCaption(Descricao);
  LbExemploDenominacaoGrade->SetCaption(Denominacao);
}

bool TCadConfigKovraLoja::ValidaCasasDecimais(const std::string& Coluna) {
  const std::string Texto = Utf8::Apara(Valor(Coluna));
  if (Texto.empty() || std::stoi(Texto) <= 6) return true;
  Mensagem("Quantidade máxima de casas decimais não pode ser superior a 6 casas.", 1);
  AtribuiColuna(Coluna, "6");
  return false;
}

bool TCadConfigKovraLoja::ValidaFormula(const std::string& Coluna) {
  const bool Valida = TKvInterpretador().ValidaIdentificadores(Valor(Coluna), [](const std::string& Nome) {
    const std::string Maior = Utf8::Maiusculas(Nome);
    return std::find_if(std::begin(IdentificadoresFormula), std::end(IdentificadoresFormula),
                        [&](const char* I) { return Maior == I; }) != std::end(IdentificadoresFormula);
  });
  if (!Valida) Mensagem("Expressão Inválida.", 1);
  return Valida;
}

bool TCadConfigKovraLoja::ValidaSerieNota() {
  const std::string Texto = Utf8::Apara(Valor("FK_SerieNotaCaixa"));
  const int Serie = Texto.empty() ? 0 : std::stoi(Texto);
  if (Serie == 0) return true;
  auto Modelo = ConsultaTela("Cadastros.ModeloDaSerie");
  Modelo->Params.ParamByName("PK").Value = TValor::Inteiro32(Serie);
  Modelo->Abre();
  if (!Modelo->IsEmpty() && Modelo->Fields(0).AsString() == "55") return true;
  if (LeFormularioDaSerie(this, Serie) != 0) return true;
  Mensagem("Configuração de formulário de Nota Fiscal de Saída não definida para esta Série de Nota.", 1);
  return false;
}

void TCadConfigKovraLoja::AcrescentaFormula(const std::string& Linha) {
  TField& Formula = cdsConfiguracaoFaturamento.FieldByName("FormulaDescricaoProduto");
  if (!EmEdicaoOuInclusao(cdsConfiguracaoFaturamento)) return;
  const std::string Atual = Formula.AsString();
  Formula.SetAsString(Atual.empty() ? Linha : Atual + "\r\n" + Linha);
}

void TCadConfigKovraLoja::AplicaContaEmail(const std::string& Host, const std::string& SSL, const std::string& TLS) {
  TKvClientDataSet& D = cdsConfiguracaoComum;
  if (!EmEdicaoOuInclusao(D)) return;
  D.FieldByName("EnvioEmailHost").SetAsString(Host);
  D.FieldByName("EnvioEmailPorta").SetAsInteger(PortaEmail);
  D.FieldByName("EnvioEmailUsaSSL").SetAsString(SSL);
  D.FieldByName("EnvioEmailUsaTLS").SetAsString(TLS);
}

void TCadConfigKovraLoja::EscolhePasta(const std::string& Coluna) {
  const std::string Pasta = AbreDirectoryDialog(Valor(Coluna));
  if (!Pasta.empty()) AtribuiColuna(Coluna, Pasta);
}

void TCadConfigKovraLoja::EscolheLogo() {
  TOpenDialog Dialogo(this);
  Dialogo.Title = "Arquivo de Logo para a DF-e";
  Dialogo.Filter = "Arquivo JPEG (JPG)|*.JPG|Todos os Arquivos|*.*";
  Dialogo.FileName = Valor("ArquivoLogoNFe");
  if (Dialogo.Execute()) AtribuiColuna("ArquivoLogoNFe", Dialogo.FileName);
}

void TCadConfigKovraLoja::Confirma() {
  if (!ValidaCamposObrigatorios(*this)) return;
  for (TKvClientDataSet* D : DataSets())
    if (EmEdicaoOuInclusao(*D)) D->Post();
  std::vector<TKvClientDataSet*> Outros;
  for (TKvClientDataSet* D : DataSets())
    if (D != &cdsConfiguracaoKovraLoja) Outros.push_back(D);
  bool Gravou = false;
  try {
    Gravou = cdsConfiguracaoKovraLoja.GravaComTransacao(Outros);
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
  }
  if (!Gravou) {
    for (TKvClientDataSet* D : DataSets()) D->Edit();
    cdsConfiguracaoComum.FieldByName("CalcEnvioEmailSenha")
        .SetAsString(cdsConfiguracaoComum.FieldByName("EnvioEmailSenha").AsString());
    return;
  }
  FConfirmado = true;
  SetModalResult(mrOk);
}

void AbreCadConfigKovraLoja(TComponent* Dono, int PkEmpresa) {
  std::unique_ptr<TCadConfigKovraLoja> Form(new TCadConfigKovraLoja(Dono));
  if (!VerificaDireito(Form->Name(), TipoDireito::Acesso)) return;
  Form->Abre(PkEmpresa);
  ExibeModal(*Form);
}
