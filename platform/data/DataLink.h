#pragma once
// What a data-aware control hears from its dataset. A link is added with
// TClientDataSet::AdicionaDataLink and must be removed before it is destroyed.
class TField;

enum class TDataEvent {
  deFieldChange,    // a field of the record being edited changed (the field is given)
  deRecordChange,   // the current record's values changed (post, cancel)
  deDataSetChange,  // the records changed as a whole (open, sort, filter, enabling controls)
  deDataSetScroll,  // another record became current
  deUpdateState,    // the state changed (browse, edit, insert, inactive)
  deParentScroll    // the master of a nested detail moved: the detail shows other records
};

class TDataLink {
public:
  virtual ~TDataLink() = default;
  virtual void DataEvent(TDataEvent Evento, TField* Campo) = 0;
};
