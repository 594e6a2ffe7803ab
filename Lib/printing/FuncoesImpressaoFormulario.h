#pragma once
// Printing of business documents on form layouts: each document's data is
// read through the catalogue tables of its kind (each table's select built
// by the server from the layout area, dspDadosFormulario) into the field buffer,
// distributed over forms into the final buffer, and sent to the text
// printer or the graphic form host through the dispatcher; the print job is
// a TKvRelatorio. The same
// module finds where an outgoing invoice breaks on pre-numbered forms and
// splits it.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Lib/controls/KvInterpretador.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Valor.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Classes.h"

class TKvRelatorio;

// The placed fields' settings that travel with their pieces of text.
struct TAtributosCampo {
  int Tamanho = 0;
  std::string QuebraLinha, Compactado, Expandido, Negrito;
  std::string NomeFonte, CorFonte;
  int TamanhoFonte = 0;
  std::string FonteNegrito, FonteItalico, FonteSublinhado;
  double Altura = 0, Comprimento = 0;
  std::string Alinhamento;
  int Rotacao = 0;
  int FK_TipoCampo = 0;
  int FK_FormatoImpressaoCampo = 0;
};

// A row of the field buffer: one printable piece of a placed field.
struct TLinhaBuffer {
  double Linha = 0, Coluna = 0;
  int PkLoopFormularios = 0;
  double LinhaAux = 0;  // item number; 0 in the header area
  std::string CampoRodape;
  int QtdAsteriscos = 0;
  std::string Expressao;
  int CodItemNFS = 0;
  double LinhaInicioAreaLoop = 0;
  int FK_AreaLoopImprimir = 0;
  TAtributosCampo Atributos;
};

// A row of the item buffer (NumeroFormulario 0, line relative to the item)
// and of the final buffer (absolute on its form).
struct TPecaFormulario {
  int NumeroFormulario = 0;
  double Linha = 0, Coluna = 0;
  std::string Expressao;
  int CodItemNFS = 0;
  TAtributosCampo Atributos;
  int FK_ConfigFormularios = 0;
  std::string Retrato;
};

// A field placed in an area, as the layout provider answers it.
struct TCampoLayout {
  double Linha = 0, Coluna = 0;
  int PosicaoInicial = 0, PosicaoFinal = 0;
  std::string TextoFixo;
  int Inteiros = 0, Decimais = 0;
  std::string ZerosAEsquerda, SeparadorMilhar, SuprimeValorZero, Ano4Digitos, CampoRodape;
  int Ocorrencia = 1;
  int FK_AreaLoopImprimir = 0;
  TAtributosCampo Atributos;
  int FK_CamposMD = 0;
  int FK_TipoCampo = 0;
  std::string NomeCampo;
  int PkTabela = 0;
  int FK_FinalidadeCamposMD = 0, FK_TipoCampoMD = 0, TamanhoCaracterMD = 0;
  std::string NomeCampoMD, NomeTabelaMD, NomeTabelaPaiMD, NomeFKPaiMD;
};

struct TFiltroLayout {
  int FK_TabelasDisponiveis = 0;
  std::string Filtro;
};

// An area of the layout (a LOOPFORMULARIOS row) with its fields and filters.
struct TAreaLayout {
  int Pk = 0;
  int FK_TipoLoop = 0;
  std::string TipoLoop;
  double LinhaInicial = 0, LinhaFinal = 0, QuantidadeLinhas = 0, DistanciaEntreLinhas = 0, AlturaBanda = 0;
  std::vector<TCampoLayout> Campos;
  std::vector<TFiltroLayout> Filtros;
};

// A catalogue table of the layout's kind.
struct TTabelaCatalogo {
  int Pk = 0;
  std::string NomeInterno;
  int FK_TabelaPai = 0;
  std::string SelectBasico;
  std::string Loop;
  int FK_FinalidadeCamposMD = 0;
};

// Names and values of a table's parameters: a row's columns, typed.
using TParametrosTabela = std::vector<std::pair<std::string, TValor>>;

// The recalculation of an invoice's message placeholders, installed by the
// invoicing area: the message, the invoice's row of dspCalculaMensagens,
// the customer's exemption reason and the destination state.
using TExpandeMacrosMensagemNota = std::function<std::string(
    const std::string& Mensagem, TClientDataSet& Nota, int FK_MotivoIsencaoIcms, const std::string& UFDestinatario)>;
// Answers the one it replaces; none: the split leaves the messages as the
// procedure wrote them.
TExpandeMacrosMensagemNota InstalaExpandeMacrosMensagemNota(TExpandeMacrosMensagemNota Rotina);

class TDMImpressaoFormularios : public TComponent {
  KV_CLASSE
public:
  explicit TDMImpressaoFormularios(TComponent* AOwner);
  ~TDMImpressaoFormularios() override;

  TKvSharedConnection ShCImpressaoFormularios;
  TKvClientDataSet cdsConfiguracaoFormularios, cdsTabelasDisponiveis, cdsConfiguracaoDaSerieNota,
      cdsMarcaNotaEmitida, cdsProc_DesmembraNFS, cdsCalculaMensagens;
  std::unique_ptr<TKvRelatorio> RelFormularios;
  TKvInterpretador Interpretador;

  // The call's settings.
  int PkConfiguracao = 0;
  int PkDocumento = 0;
  std::vector<std::string> ListaDocumentos;
  bool ComLista = false;
  bool Encadeia = false;
  int ContadorFormularios = 0;  // the running form counter

  // The buffers of the last document built.
  std::vector<TLinhaBuffer> cdsBuffer;
  std::vector<TPecaFormulario> cdsBufferItem, cdsBufferDefinitivo;

  bool CarregaConfiguracao();
  void RegistraImagens();
  void ExecutaRelatorio(const std::string& Titulo, std::uint16_t Copias, bool ImpressaoObrigatoria,
                        bool PermiteCopias, bool SomenteEmail, bool SemConfiguracao,
                        std::function<void(std::string&, std::string&, std::string&)> OnInputEmail);
  void ImprimeDocumentos();
  bool MontaFormularios(int Documento);
  void ImprimeDocumento(int Documento);
  void MarcaNotaEmitida(int Documento);
  // The first item code of every form after the first, ";" between them.
  std::string ListaItensQuebra() const;
  void AjustaMensagensNotasGeradas(const std::string& Chaves);

  // The steps of a document, public for the split and the tests.
  void PreencheAreas(int Documento);
  void PaginaFormularios();
  void ImprimeTexto();
  void PosicionaRegiao();
  void ImprimeGrafico();

  // The document kind of the layout loaded.
  int FinalidadeFormulario() const;

private:
  std::string ValorConfiguracao(const std::string& Campo) const;
  double NumeroConfiguracao(const std::string& Campo) const;
  void LeAreas();
  const TTabelaCatalogo* Tabela(int Pk) const;
  bool TemEfeito(const TTabelaCatalogo& T, const TAreaLayout& Area) const;
  void ProcessaTabela(int PkTabela, const TAreaLayout& Area, const TParametrosTabela& Parametros, int Raiz);
  void AplicaFiltros(TClientDataSet& Linhas, const TTabelaCatalogo& T, const TAreaLayout& Area);
  void AdicionaCamposRegistro(TClientDataSet& Linha, int N, const TTabelaCatalogo& T, const TAreaLayout& Area,
                              int Raiz);
  void AdicionaTextosFixos(const TAreaLayout& Area, int Item);
  double LinhaInicioFluxo(const TCampoLayout& Campo, const std::string& Valor) const;
  double InicioAreaFluxo(int TipoLoop) const;
  void DistribuiItens(const TAreaLayout& Area, double N, int& Formulario, double& Maior);
  double QuebraCampoItem(const TLinhaBuffer& Linha, double Y, double Distancia);
  void DistribuiCabecalho(const TAreaLayout& Area, int S, int T, double M);
  void QuebraCampoCabecalho(const TLinhaBuffer& Linha, const std::string& Texto, double Y, int Formulario);
  void ProximaConfiguracao(int Documento, std::set<int>& Visitadas);
  TPecaFormulario Peca(const TAtributosCampo& Atributos, int Formulario, double Linha, double Coluna,
                       const std::string& Texto, int CodItem) const;

  std::vector<TAreaLayout> FAreas;
  std::vector<TTabelaCatalogo> FTabelas;
  int FDocumento = 0;  // the document whose areas are filled
  int FItemAtual = 0, FCodItemAtual = 0;
  bool FAvisouRepeticao = false;
};

// The entry routines. Lista: one document key a line.
void ImprimeFormularios(TComponent* Dono, const std::string& Titulo, const std::vector<std::string>& Lista,
                        int Configuracao, std::uint16_t Copias, bool Encadeia, bool ImpressaoObrigatoria,
                        bool PermiteCopias, std::function<void(std::string&, std::string&, std::string&)> OnInputEmail,
                        bool SomenteEmail, bool SemConfiguracao);
void ImprimeFormularioDocumento(TComponent* Dono, const std::string& Titulo, int Documento, int Configuracao,
                                std::uint16_t Copias, bool Encadeia, bool ImpressaoObrigatoria, bool PermiteCopias,
                                std::function<void(std::string&, std::string&, std::string&)> OnInputEmail,
                                bool SomenteEmail, bool SemConfiguracao);
void CriaModuloImpressao(TComponent* Dono);
void LiberaModuloImpressao();
// The layout of an invoice series; 0 when it has none or cannot be read.
int LeFormularioDaSerie(TComponent* Dono, int Serie);
// True when the invoice was split over new invoices, whose numbers and keys
// go to Codigos and Chaves. Without a dataset the module's own runs the split.
bool DesmembraNotaFiscalFormulario(TComponent* Dono, int Configuracao, int Nota, std::string& Codigos,
                                   std::string& Chaves, TKvClientDataSet* cdsDesmembra = nullptr);
