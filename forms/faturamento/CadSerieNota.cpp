// The invoice series of the current company: the document model, the
// automatic numbering with its start and the counters' current values, the
// RPS numbering and the print form of the documents printed on forms.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/CadSerieNotaRegras.h"

namespace {

namespace CT = CamposTela;
namespace RSN = RegrasSerieNota;

// The generic screen plus hooks that recompute which fields are enabled. HabilitaCampos depends on
// the chosen model and on the edit mode, so it has to run again whenever either of them changes.
class TCadSerieNota : public TTelaGenerica {
public:
  // TTelaGenerica is constructed first from Definicao. The body relies on that, since it looks up
  // controls and the toolbar that the base already holds.
  TCadSerieNota(TComponent* Dono, const DefinicaoTela& Definicao) : TTelaGenerica(Dono, Definicao) {
    for (const char* Campo : {"FK_MODELODOCUMENTOFISCAL", "FK_TIPODOCUMENTO"}) {
      // The reference cast throws std::bad_cast for another kind of control, so both fields must
      // stay lookups in Campos below.
      auto& Combo = dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo(Campo));
      // The handler already installed is copied into the capture before the assignment replaces
      // it, then called first. Without this chaining the behaviour set by the generic screen would
      // be lost.
      Combo.OnAfterDisplayEdits = [this, Anterior = Combo.OnAfterDisplayEdits](TComponent* Sender) {
        if (Anterior) Anterior(Sender);
        RSN::HabilitaCampos(*this);
      };
    }
    // Chained in the same way. HabilitaCampos runs last, so its enabled states prevail over those
    // set by the earlier handler.
    Barra().OnAfterModoEdicao = [this, Anterior = Barra().OnAfterModoEdicao](TComponent* Sender) {
      if (Anterior) Anterior(Sender);
      RSN::HabilitaCampos(*this);
    };
    RSN::LigaLayout(*this);
    // Sets the initial state, before any of the events hooked above has fired.
    RSN::HabilitaCampos(*this);
  }
};

}  // namespace

// extern gives this const object external linkage. A const at namespace scope is otherwise visible
// only in its own translation unit.
extern const DefinicaoTela CadSerieNota{
    .Classe = "TCadSerieNota",
    .Caption = "Cadastro de Serie de Documento Fiscal",
    .Rotina = "AbreCadSerieNota",
    .Modulo = "DMCadSerieNota",
    .Provedor = "dspCadSerieNota",
    .DataSet = "cdsSerieNota",
    .Barra = {.Tabela = "SERIENOTA",
              .Generator = "G_SERIENOTA",
              .Numeracao = "SÉRIE NOTA",
              .CampoChave = "CODSERIENOTA",
              .SelectPrimeiro = true,
              .RotinaImpressao = "AbreSelRelatorioSerieNota",
              .CamposPesquisa = "CodSerieNota|Código;Descricao|Descrição;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "CODSERIENOTA", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Picture = "999999",
                .MensagemCodigoExiste = "Código já existe", .CodigoNaEmpresa = true},
               {.Campo = "DESCRICAO", .Caption = "Descrição", .Tamanho = 20, .Obrigatorio = true, .MesmaLinha = true},
               CT::Maiusculo("SERIENOTAFISCAL", "Série", 5),
               CT::Maiusculo("ESPECIE", "Espécie", 5, true),
               CT::Lookup("FK_MODELODOCUMENTOFISCAL", "Modelo", "ModeloDocumentoFiscal", true),
               CT::Lookup("FK_TIPODOCUMENTO", "Tipo Documento", "TipoDocumento", false, true),
               CT::Lookup("FK_CONFIGURACAOFORMULARIOS", "Formulário", "ConfiguracaoFormulariosNota"),
               CT::SimNao("SEQUENCIAL", "Código Sequencial Automático"),
               CT::Numero("ULTIMONUMERO", "Início Sequência", "999999999"),
               CT::Numero("SEQUENCIAATUALNF", "Número Atual", "999999999", true),
               CT::Maiusculo("SERIERPS", "Série RPS", 5),
               CT::Numero("ULTIMONUMERORPS", "Início Seq. RPS", "999999999", true),
               CT::Numero("SEQUENCIAATUALRPS", "Seq. Atual RPS", "999999999", true),
               CT::SimNao("ATIVO", "Ativo")},
    .Colunas = {{.Campo = "CODSERIENOTA", .Titulo = "Código", .Largura = 6},
                {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 20},
                {.Campo = "SEQUENCIAL", .Titulo = "Sequencial", .Largura = 10},
                {.Campo = "ULTIMONUMERO", .Titulo = "Ultimo Numero", .Largura = 12}},
    .Padroes = {{"SEQUENCIAL", "S"}, {"ATIVO", "S"}},
    .Eventos = {{"cdsSerieNota", "AfterInsert", RSN::NovaSerie},
                {"BtnGrava", "BeforePost", RSN::ConfereGravacao}},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* {
      // Names the same global object. The lambda captures nothing and reads the definition only
      // when a screen is created.
      extern const DefinicaoTela CadSerieNota;
      return new TCadSerieNota(Dono, CadSerieNota);
    },
};
